#include "common/core/sqliteconnection.h"

#include <atomic>

namespace SqliteConnection {

QSqlDatabase add(const QString &connectionName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    return db;
}

QSqlDatabase open(const QString &connectionName, const QString &path)
{
    QSqlDatabase db = add(connectionName);
    db.setDatabaseName(path);
    db.open();
    return db;
}

Scoped::Scoped(const QString &path)
{
    static std::atomic<int> made{0};
    m_name = QStringLiteral("scoped-%1").arg(++made);
    m_db = open(m_name, path);
}

Scoped::~Scoped()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace SqliteConnection
