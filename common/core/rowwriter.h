// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/preparedstatements.h"

#include <QHash>
#include <QSqlError>
#include <QString>
#include <QVariantList>

class QLoggingCategory;
struct sqlite3;
struct sqlite3_stmt;

// Writes of many rows, each statement prepared once. Where the program shares Qt's SQLite library the
// statements are stepped on the connection's own sqlite3 handle, which spares every value the driver's
// conversions; elsewhere, or when asked, they run through QSqlQuery. Both store the same values. A
// QByteArray among the values is a text in UTF-8 (never a blob), so that UTF-8 kept in memory is
// stored without a detour through QString.
class RowWriter
{
public:
    enum class Path
    {
        Fastest,
        QtSql
    };

    // Failures are logged to log, which must outlive this object.
    RowWriter(const QSqlDatabase &db, const QLoggingCategory &log, Path path = Path::Fastest);
    ~RowWriter();
    RowWriter(const RowWriter &) = delete;
    RowWriter &operator=(const RowWriter &) = delete;

    // Binds the values in order and runs the statement; false on a failure, which lastError() gives.
    bool run(const QString &statement, const QVariantList &values = {});
    // The row id of the last row inserted on the connection.
    qint64 lastInsertId() const;
    QSqlError lastError() const { return m_error; }
    // Ends every statement, so that none holds a lock on the file.
    void finishAll();

private:
    bool runOnHandle(const QString &statement, const QVariantList &values);
    void fail(const QString &statement);

    QSqlDatabase m_db;
    const QLoggingCategory &m_log;
    sqlite3 *m_handle = nullptr;
    QHash<QString, sqlite3_stmt *> m_prepared;
    PreparedStatements m_queries; // the QtSql path
    QVariant m_lastQueryId;
    QSqlError m_error;
};
