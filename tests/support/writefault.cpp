// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/writefault.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>
#include <QVariant>

namespace WriteFault {

// Rebuilds an SQLite table with one more CHECK constraint, working from the CREATE statement
// SQLite stores for it. The renaming, copying and dropping run in one transaction, so a failure on
// the way leaves the table as it was. The caller must not have a transaction open on the
// connection.
bool refuseRows(const QString &table, const QString &condition, const QString &message,
                const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table);
    if (!query.exec() || !query.next())
        return false;
    QString created = query.value(0).toString();
    const int closing = created.lastIndexOf(QLatin1Char(')'));
    // The last parenthesis closes the column list: "t (a INT)" becomes "t (a INT, CONSTRAINT ...
    // CHECK (...))". A condition that comes out NULL refuses nothing, as a CHECK fails only on
    // false.
    created.insert(closing, QStringLiteral(", CONSTRAINT \"%1\" CHECK (NOT (%2))").arg(message, condition));
    const QString old = table + QStringLiteral("_before_the_fault");
    const QStringList statements = {QStringLiteral("BEGIN"),
                                    QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, old),
                                    created,
                                    QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(table, old),
                                    QStringLiteral("DROP TABLE %1").arg(old),
                                    QStringLiteral("COMMIT")};
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            qWarning() << statement << query.lastError().text();
            query.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return true;
}

} // namespace WriteFault
