// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/storedrowcheck.h"

#include "common/core/banktables.h"
#include "common/core/sqldialect.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace StoredRowCheck {

namespace {

// Each row the statement finds, as the described text with the row's values in place of %1, %2.
void collect(const QSqlDatabase &db, const QString &statement, const char *described, QStringList &found)
{
    QSqlQuery query(db);
    // Rows are read once from first to last, so the driver need not keep those already passed.
    query.setForwardOnly(true);
    // A statement that fails adds no line, and the remaining checks still run.
    if (!query.exec(statement))
        return;
    while (query.next()) {
        QString line = QCoreApplication::translate("StoredRowCheck", described);
        // Each arg() fills the lowest marker left, so the column order must match the text: the
        // values 5 and answer give "id that stands twice: 5 in answer".
        for (int column = 0; column < query.record().count(); ++column)
            line = line.arg(query.value(column).toString());
        found << line;
    }
}

} // namespace

QStringList problems(const QSqlDatabase &db)
{
    QStringList found;
    const bool sqlite = SqlDialect::of(db).readsRowsSideBySide();
    for (const BankTableShape &table : bankTables()) {
        // Tables without an id column of their own have nothing to check here.
        if (table.idColumn.isEmpty())
            continue;
        // A file's column takes any value; a server's holds whole numbers only.
        if (sqlite) {
            collect(db,
                    QStringLiteral("SELECT %1, '%2' FROM %2 WHERE typeof(%1) <> 'integer'")
                        .arg(table.idColumn, table.name),
                    QT_TRANSLATE_NOOP("StoredRowCheck", "id that is no whole number: \"%1\" in %2"), found);
        }
        // The table's name is selected as a constant second column so that it reaches the message.
        // Grouping gives one line per id, even if it stands three times.
        collect(db,
                QStringLiteral("SELECT %1, '%2' FROM %2 GROUP BY %1 HAVING COUNT(*) > 1")
                    .arg(table.idColumn, table.name),
                QT_TRANSLATE_NOOP("StoredRowCheck", "id that stands twice: %1 in %2"), found);
    }
    collect(db,
            QStringLiteral("SELECT question_id, category_id FROM question WHERE category_id NOT IN "
                           "(SELECT category_id FROM category)"),
            QT_TRANSLATE_NOOP("StoredRowCheck", "question in no category: question %1 names category %2"),
            found);
    // One line per link, also when both its question and its answer are missing.
    collect(
        db,
        QStringLiteral(
            "SELECT question_id, answer_id FROM question_answer WHERE question_id NOT IN "
            "(SELECT question_id FROM question) OR answer_id NOT IN (SELECT answer_id FROM answer)"),
        QT_TRANSLATE_NOOP("StoredRowCheck", "link to a missing question or answer: question %1, answer %2"),
        found);
    return found;
}

} // namespace StoredRowCheck
