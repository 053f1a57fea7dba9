// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <optional>
#include <unordered_map>

class QLoggingCategory;

// Statements prepared once on a connection and run again with new values, so that many similar
// reads or writes do not parse the same SQL each time.
class PreparedStatements
{
public:
    // Failures are logged to log, which must outlive this object.
    PreparedStatements(const QSqlDatabase &db, const QLoggingCategory &log) : m_db(db), m_log(log) {}

    // Binds the values in order and runs the statement; a QByteArray among them is a text in UTF-8. Read
    // the result from the returned query (it stays valid until the same statement runs again);
    // isActive() tells whether it succeeded.
    QSqlQuery &exec(const QString &statement, const QVariantList &values = {});
    // Ends every open read, so that nothing holds a lock on the file.
    void finishAll();
    // Forgets every statement and the connection itself; needed before the connection is removed.
    void release();

private:
    QSqlDatabase m_db;
    const QLoggingCategory &m_log;
    // A query is moved, not copied, in Qt 6; its place in the map stays while others are added.
    std::unordered_map<QString, QSqlQuery> m_statements;
    // The last statement that could not be prepared, with its error. Held only once there is one: an
    // empty QSqlQuery looks up the default connection, which belongs to another thread when the
    // statements run on a worker's connection.
    std::optional<QSqlQuery> m_unprepared;
};
