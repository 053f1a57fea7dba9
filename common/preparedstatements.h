#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Statements prepared once on a connection and run again with new values, so that many similar
// reads or writes do not parse the same SQL each time.
class PreparedStatements
{
public:
    explicit PreparedStatements(const QSqlDatabase &db) : m_db(db) {}

    // Binds the values in order and runs the statement. Read the result from the returned query (it
    // stays valid until the same statement runs again); isActive() tells whether it succeeded.
    QSqlQuery &exec(const QString &statement, const QVariantList &values = {});
    // Ends every open read, so that nothing holds a lock on the file.
    void finishAll();
    // Forgets every statement and the connection itself; needed before the connection is removed.
    void release();

private:
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_statements;
};
