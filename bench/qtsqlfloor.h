// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Reading through Qt's SQLite driver with nothing on top: the floor of what any QtSql program pays.

// Every value of every row a statement gives, read as text: visit(value, column, columns).
template <class Visit> void readTextsThroughQt(const QSqlDatabase &db, const QString &statement, Visit visit)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(statement);
    const int columns = query.record().count();
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            visit(query.value(column).toString(), column, columns);
    }
}
