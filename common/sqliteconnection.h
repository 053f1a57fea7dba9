#pragma once

#include <QSqlDatabase>
#include <QString>

namespace SqliteConnection {

// Both programs share one file: a statement waits this long for the other program's lock.
constexpr int busyTimeoutMs = 5000;

// Adds a QSQLITE connection under the given name for the file and opens it; check isOpen() on the result.
QSqlDatabase open(const QString &connectionName, const QString &path);

} // namespace SqliteConnection
