// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizbankchecks.h"

#include "common/core/banktables.h"
#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "common/core/sqliteconnection.h"
#include "common/core/transactionguard.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizlog.h"
#include "quiz/core/quizstatements.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>

namespace QuizBankChecks {

// Checks a bank and puts what it finds into sentences for the user, where an empty text means
// nothing to report. The checks ask the bank through its QuizStatements and name it with
// shownPath. bankProblem tests for an open connection before it runs a query; the other checks do
// not test for that themselves.
QString shownPath()
{
    if (QuizBankAddress::current().isServer())
        return QuizBankAddress::current().display();
    // A relative path is shown in full: "./bank" in the folder /home/quiz reads as
    // /home/quiz/bank.
    return QDir::toNativeSeparators(
        QDir::cleanPath(QDir::current().absoluteFilePath(QuizBankAddress::current().path())));
}

QString bankProblem(const QuizStatements &bank)
{
    const QString file = shownPath();
    if (!bank.database().isOpen()) {
        return QCoreApplication::translate("DatabaseLumoraApp", "The question bank %1 cannot be opened.")
                   .arg(file) +
               QLatin1Char(' ') + errorSentence(bank.database().lastError());
    }
    QSqlQuery &tables = bank.run(SqlDialect::of(bank.database()).tableNames());
    QStringList present;
    while (tables.next())
        present.append(tables.value(0).toString());
    // A failed read also ends the loop above. Without this test its short list would be reported
    // as missing tables.
    if (!tables.isActive() || tables.lastError().isValid()) {
        // Taken before finish, which can clear the query's error.
        const QString reason = errorSentence(tables.lastError());
        tables.finish();
        return QCoreApplication::translate("DatabaseLumoraApp", "The question bank %1 cannot be used.")
                   .arg(file) +
               QLatin1Char(' ') + reason;
    }
    tables.finish();
    QStringList missing;
    for (const BankTableShape &table : bankTables()) {
        if (!present.contains(table.name))
            missing.append(table.name);
    }
    if (missing.isEmpty())
        return QString();
    // One call fills both places, so a "%2" within the path is not taken for the place of the
    // table names.
    return QCoreApplication::translate("DatabaseLumoraApp",
                                       "The question bank %1 cannot be used: the tables %2 are missing.")
        .arg(file, missing.join(QStringLiteral(", ")));
}

QString writeProblem(QuizStatements &bank)
{
    // Rewriting the header's own value needs everything a real write needs; the probe rolls it back.
    TransactionGuard probe(bank.database(), quizSqlLog());
    // Without a transaction there would be nothing to roll back, so the probe write is not tried.
    if (!probe.isActive())
        return probe.errorText();
    const SqlDialect dialect = SqlDialect::of(bank.database());
    QSqlQuery &read = bank.run(dialect.schemaVersion());
    // The version is read inside the transaction and falls back to 0 when no row comes.
    const int version = read.next() ? read.value(0).toInt() : 0;
    QSqlQuery &write = bank.run(dialect.writeProbe(version));
    // The error becomes text before finishAll ends the statements. They end before the guard
    // leaves scope, so no read is still open at the rollback.
    const QString failure = write.isActive() ? QString() : errorSentence(write.lastError());
    bank.finishAll();
    bank.endLockWait();
    return failure;
}

QString foreignCodeNote(const QuizStatements &bank)
{
    // The search below is for SQLite files; a bank on a server gets no note.
    if (QuizBankAddress::current().isServer())
        return QString();
    const QStringList code = SqliteConnection::foreignCode(bank.database());
    if (code.isEmpty())
        return QString();
    return QCoreApplication::translate("DatabaseLumoraApp",
                                       "The question bank %1 holds code that neither this program nor the "
                                       "editor makes, and that is never run: %2.")
        .arg(shownPath(), code.join(QStringLiteral(", ")));
}

QString languageProblem(const QuizStatements &bank, qint64 langId)
{
    // EXISTS gives 1 or 0 and no NULL, so an empty lang table also counts as not holding the id.
    if (bank.readInt(QStringLiteral("SELECT EXISTS (SELECT 1 FROM lang WHERE lang_id = ?)"), {langId}) != 0)
        return QString();
    return QCoreApplication::translate("DatabaseLumoraApp",
                                       "The question bank %1 stores the language id %2 for its texts, which "
                                       "is none of its languages, so no text can be shown. Choose a language "
                                       "in the main menu.")
        .arg(shownPath())
        .arg(langId);
}

} // namespace QuizBankChecks
