// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// Reading a database file directly, to check what the programs wrote. The default connection unless
// another is named (BankConnection::Scoped gives one to a file of its own).
namespace SqlQueries {

// The test's own default connection on the file the program works on, for the functions below and for a
// plain QSqlQuery; the programs never use the default connection. Removed with the object.
class DefaultConnection
{
public:
    explicit DefaultConnection(const QString &path);
    ~DefaultConnection();
    DefaultConnection(const DefaultConnection &) = delete;
    DefaultConnection &operator=(const DefaultConnection &) = delete;
};

// The first value of the first row; invalid when there is no row.
QVariant scalar(const QString &statement, const QSqlDatabase &db = QSqlDatabase::database());
// The first value of every row, as text.
QStringList column(const QString &statement, const QSqlDatabase &db = QSqlDatabase::database());
// The number of rows of a table; -1 when it cannot be read.
int count(const QString &table, const QSqlDatabase &db = QSqlDatabase::database());

} // namespace SqlQueries
