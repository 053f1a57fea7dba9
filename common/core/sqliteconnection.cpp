#include "common/core/sqliteconnection.h"

#include <QFileInfo>

namespace SqliteConnection {

QSqlDatabase open(const QString &connectionName, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    // A file that nobody may write is read only, also for root, whom the system would let write it.
    const QFileInfo file(path);
    if (file.exists() &&
        !(file.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)))
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    // An absolute path is always a plain path: SQLite reads a name starting with "file:" as a URI.
    db.setDatabaseName(file.absoluteFilePath());
    db.open();
    return db;
}

} // namespace SqliteConnection
