// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankcopy.h"

#include "common/core/bankconnection.h"
#include "common/core/bankpresence.h"
#include "common/core/banktables.h"
#include "common/core/responsetables.h"
#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "common/core/transactionguard.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Failed statements are logged on request only (QT_LOGGING_RULES="lumora.bankcopy=true"): the reason is
// said anyway, and a statement can be long.
Q_LOGGING_CATEGORY(copyLog, "lumora.bankcopy", QtCriticalMsg)

// Rows a statement inserts at once: a round trip to a server per row would dominate.
constexpr int rowsPerInsert = 250;

// A count replaces %n in the text and picks its plural form. The default of -1 means there is no
// count, so a text with %n needs one passed.
QString translated(const char *text, int count = -1)
{
    return QCoreApplication::translate("BankCopy", text, nullptr, count);
}

// count copies of the text, joined by commas.
QString repeated(const QString &text, int count)
{
    QStringList copies;
    for (int i = 0; i < count; ++i)
        copies << text;
    return copies.join(QLatin1Char(','));
}

// Logs the statement and returns the driver's message, so that a caller can return the result
// directly. The helpers here all report this way: an empty text is success, anything else is the
// reason for stopping.
QString failed(const QSqlQuery &query)
{
    logSqlFailure(copyLog(), query.lastQuery(), query.lastError());
    return query.lastError().text();
}

// Stops at the first statement that fails. Those before it have already run, so undoing them is
// left to the transaction that copy() holds on the target.
QString runAll(const QSqlDatabase &db, const QStringList &statements)
{
    QSqlQuery query(db);
    for (const QString &statement : statements) {
        if (!query.exec(statement))
            return failed(query);
    }
    return QString();
}

// Two rows of the question table give INSERT INTO question (question_id, category_id) VALUES
// (?,?),(?,?), with one placeholder per value in the order of the table's columns.
QString insertStatement(const BankTableShape &table, int rows)
{
    const QString row =
        QLatin1Char('(') + repeated(QStringLiteral("?"), table.columns.size()) + QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(table.name, table.columns.join(QStringLiteral(", ")), repeated(row, rows));
}

// Inserts the values, rows of the table's columns one after the other.
QString insertRows(const QSqlDatabase &db, const BankTableShape &table, const QVariantList &values)
{
    const int columns = table.columns.size();
    // Divides without a remainder, since copyTable appends whole rows only.
    const int rows = values.size() / columns;
    QSqlQuery full(db);
    // Prepared once for all full batches, and not at all when there are too few rows to fill one.
    if (rows >= rowsPerInsert && !full.prepare(insertStatement(table, rowsPerInsert)))
        return failed(full);
    int row = 0;
    // With 600 rows this runs twice, for rows 0 to 249 and 250 to 499, and leaves row at 500; the
    // last 100 rows need a shorter statement of their own below.
    for (; row + rowsPerInsert <= rows; row += rowsPerInsert) {
        // Executing the query sets positional binding back to the first placeholder, so each round
        // replaces the values of the round before.
        for (int value = row * columns; value < (row + rowsPerInsert) * columns; ++value)
            full.addBindValue(values.at(value));
        if (!full.exec())
            return failed(full);
    }
    // Also the way out for an empty table, as an INSERT with no rows after VALUES would be a
    // syntax error.
    if (row == rows)
        return QString();
    QSqlQuery rest(db);
    if (!rest.prepare(insertStatement(table, rows - row)))
        return failed(rest);
    for (int value = row * columns; value < values.size(); ++value)
        rest.addBindValue(values.at(value));
    return rest.exec() ? QString() : failed(rest);
}

QString copyTable(const QSqlDatabase &from, const QSqlDatabase &to, const BankTableShape &table, int &rows)
{
    QSqlQuery read(from);
    // The rows are visited once from first to last, so the driver need not keep those already
    // read.
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                       .arg(table.columns.join(QStringLiteral(", ")), table.name, table.order)))
        return failed(read);
    QVariantList values;
    rows = 0;
    while (read.next()) {
        for (int column = 0; column < table.columns.size(); ++column)
            values.append(read.value(column));
        ++rows;
        // Writes out after every 4000 rows, so that no more than that are held in memory. As a
        // multiple of rowsPerInsert it fills whole statements: 10,000 rows go out at 4000 and
        // 8000, and the last 2000 after the loop in eight statements.
        if (rows % (rowsPerInsert * 16) == 0) {
            if (const QString failure = insertRows(to, table, values); !failure.isEmpty())
                return failure;
            values.clear();
        }
    }
    // next() returns false at the end and on an error alike; without this check a read that broke
    // off would pass as a shorter table.
    if (read.lastError().isValid())
        return failed(read);
    return insertRows(to, table, values);
}

// The learners' results, where the source keeps any: the target keeps only the source's rows. A server
// gets the tables in any case, for quiz roles that may not make tables.
QString copyResponses(const QSqlDatabase &from, const QSqlDatabase &to)
{
    const bool kept = ResponseTables::present(from);
    const bool server = SqlDialect::of(to).engine() == SqlDialect::Engine::PostgreSQL;
    QStringList make = kept || server ? ResponseTables::create(SqlDialect::of(to)) : QStringList();
    // The target is asked before the statements in make have run. Tables that are only about to be
    // created for a source without results need no DELETE, as they start empty.
    if (kept || ResponseTables::present(to)) {
        for (const BankTableShape &table : ResponseTables::tables())
            make << QStringLiteral("DELETE FROM %1").arg(table.name);
    }
    // Returns the reason on a failure, and the empty text of a success when the source has no
    // results to copy.
    if (const QString failure = runAll(to, make); !failure.isEmpty() || !kept)
        return failure;
    for (const BankTableShape &table : ResponseTables::tables()) {
        int rows = 0;
        if (const QString failure = copyTable(from, to, table, rows); !failure.isEmpty())
            return failure;
    }
    return QString();
}

// Makes the target an empty bank: the tables where it has none, else its rows gone. Refuses a target
// that holds questions.
QString emptyTarget(const QSqlDatabase &to, const BankAddress &address)
{
    QString failure;
    // False has two meanings, told apart by failure: a text means the look itself failed, an empty
    // one that the tables are not there yet.
    if (!holdsBankTables(to, copyLog(), failure)) {
        if (!failure.isEmpty())
            return failure;
        if (failure = runAll(to, SqlDialect::of(to).createBank()); !failure.isEmpty())
            return failure;
    } else {
        QSqlQuery count(to);
        if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM question")) || !count.next())
            return failed(count);
        // Comes before any row is deleted, so a refused target keeps its settings and languages
        // too.
        if (const int questions = count.value(0).toInt(); questions > 0)
            return translated("%1 holds %n question(s) already.", questions).arg(address.display());
    }
    // Runs for newly made tables as well: any row still there would stand beside the copied ones
    // and could clash with their ids.
    QStringList clear;
    for (const BankTableShape &table : bankTables())
        clear << QStringLiteral("DELETE FROM %1").arg(table.name);
    return runAll(to, clear);
}

} // namespace

namespace BankCopy {

// Checks that need no transaction come first and return at once. Once the write transaction is
// active, failure carries the first error and each later step is skipped while it is set, so that
// every outcome passes the ROLLBACK on the source and the handling of a new file at the end.
QString copy(const BankAddress &from, const BankAddress &to, QString &summary)
{
    for (const BankAddress *address : {&from, &to}) {
        if (!address->isValid())
            return address->error();
    }
    // SQLite by default makes a missing file when it opens one, so a mistyped source has to be
    // caught before the connection is made.
    if (!from.isServer() && !QFile::exists(from.path()))
        return translated("%1 does not exist.").arg(from.display());
    const BankConnection::Scoped source(from, QStringLiteral("copy-from"));
    if (!source.database().isOpen())
        return translated("%1 cannot be opened: %2")
            .arg(from.display(), source.database().lastError().text());
    QString failure;
    if (!holdsBankTables(source.database(), copyLog(), failure)) {
        return failure.isEmpty()
                   ? translated("%1 holds no question bank.").arg(from.display())
                   : translated("%1 cannot be read as a question bank: %2").arg(from.display(), failure);
    }
    // Has to be asked before the target is opened, since afterwards a file just made looks like
    // one that was there.
    const bool newFile = !to.isServer() && !QFile::exists(to.path());
    const BankConnection::Scoped target(to, QStringLiteral("copy-to"));
    if (!target.database().isOpen())
        return translated("%1 cannot be opened: %2").arg(to.display(), target.database().lastError().text());
    if (newFile) // a question bank is its owner's
        QFile::setPermissions(to.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // One read transaction spans all the tables, so a save by another program during the copy
    // cannot leave questions from one state beside answers from another. The same query object
    // ends it further down.
    QSqlQuery read(source.database());
    if (!read.exec(SqlDialect::of(source.database()).beginRead()))
        return failed(read);
    TransactionGuard write(target.database(), copyLog());
    if (!write.isActive())
        return write.errorText();
    failure = emptyTarget(target.database(), to);
    int questions = 0;
    // Follows the order of bankTables(), so that an id is in the target before a row of another
    // table names it.
    for (const BankTableShape &table : bankTables()) {
        if (!failure.isEmpty())
            break;
        int rows = 0;
        failure = copyTable(source.database(), target.database(), table, rows);
        if (table.name == QLatin1String("question"))
            questions = rows;
    }
    if (failure.isEmpty())
        failure = copyResponses(source.database(), target.database());
    // Inserting explicit ids does not advance a PostgreSQL sequence, so the dialect's statements
    // for copied ids wait until all rows are in. Running before the commit, they stand or fall
    // with the copy.
    if (failure.isEmpty())
        failure = runAll(target.database(), SqlDialect::of(target.database()).afterCopiedIds());
    // Only ends the read transaction, whether the copy worked or not: nothing was written to the
    // source.
    read.exec(QStringLiteral("ROLLBACK"));
    if (failure.isEmpty() && !write.commit())
        failure = write.errorText();
    if (!failure.isEmpty()) {
        // Removes only a file that this copy made; a target file that was there before stays.
        if (newFile)
            QFile::remove(to.path());
        return translated("Nothing was copied: %1").arg(failure);
    }
    summary = translated("Copied %n question(s) from %1 to %2.", questions).arg(from.display(), to.display());
    return QString();
}

} // namespace BankCopy
