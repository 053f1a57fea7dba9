// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace SqliteConnection {

// Both programs share one file: a statement waits this long for the other program's lock.
constexpr int busyTimeoutMs = 5000;

// Registers a QSQLITE connection under the given name with the busy timeout and opens it on the file;
// check isOpen() on the result. Whoever calls this removes the connection again.
// A bank from elsewhere is treated as data: its triggers and views never run.
QSqlDatabase open(const QString &connectionName, const QString &path);

// The triggers and views a bank file holds ("trigger name", "view name"): neither program makes or runs
// any, so each is somebody else's code.
QStringList foreignCode(const QSqlDatabase &db);

} // namespace SqliteConnection
