#include "common/core/sqliteconnection.h"

#include <atomic>

namespace SqliteConnection {

QSqlDatabase open(const QString &connectionName, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    db.setDatabaseName(path);
    db.open();
    return db;
}

Scoped::Scoped(const QString &path, const QString &purpose)
{
    static std::atomic<int> made{0};
    m_name = QStringLiteral("%1-%2").arg(purpose).arg(++made);
    m_db = open(m_name, path);
}

Scoped::~Scoped()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace SqliteConnection
