// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sqlqueries.h"

#include "common/core/sqliteconnection.h"

#include <QSqlQuery>

namespace SqlQueries {

// Puts a database file on Qt's default connection and reads values from it with plain SQL. The
// object opens the connection and takes it away again, so the query functions, whose default
// argument looks that connection up at each call, need it alive unless they are handed another.
// count is built on scalar.
DefaultConnection::DefaultConnection(const QString &path)
{
    SqliteConnection::open(QLatin1String(QSqlDatabase::defaultConnection), path);
}

DefaultConnection::~DefaultConnection()
{
    // The handle is a temporary, gone before the next statement, because removeDatabase wants no
    // handle or query left on the connection.
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

QVariant scalar(const QString &statement, const QSqlDatabase &db)
{
    QSqlQuery query(statement, db);
    return query.next() ? query.value(0) : QVariant();
}

QStringList column(const QString &statement, const QSqlDatabase &db)
{
    QSqlQuery query(statement, db);
    QStringList values;
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

int count(const QString &table, const QSqlDatabase &db)
{
    const QVariant rows = scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table), db);
    // A failed query gives no row and so -1, while an empty table gives 0.
    return rows.isValid() ? rows.toInt() : -1;
}

} // namespace SqlQueries
