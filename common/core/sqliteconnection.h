#pragma once

#include <QSqlDatabase>
#include <QString>

namespace SqliteConnection {

// Both programs share one file: a statement waits this long for the other program's lock.
constexpr int busyTimeoutMs = 5000;

// Registers a QSQLITE connection under the given name, with the busy timeout; not opened yet.
QSqlDatabase add(const QString &connectionName);
// The same, opened on the file; check isOpen() on the result.
QSqlDatabase open(const QString &connectionName, const QString &path);

} // namespace SqliteConnection
