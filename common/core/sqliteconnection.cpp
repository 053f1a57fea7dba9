#include "common/core/sqliteconnection.h"

namespace SqliteConnection {

QSqlDatabase open(const QString &connectionName, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    db.setDatabaseName(path);
    db.open();
    return db;
}

} // namespace SqliteConnection
