#include "common/core/sqliteconnection.h"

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

} // namespace SqliteConnection
