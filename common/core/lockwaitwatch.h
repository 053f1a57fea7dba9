// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <functional>

class QSqlDatabase;
struct sqlite3;

// While it lives, a statement of the connection that finds the file locked by another program waits
// through waiting(), called at once and then about every 50 ms with the milliseconds waited so far, up
// to the usual busy timeout: whoever runs the statement can show that it waits. Where the SQLite handle
// cannot be used the connection keeps its busy timeout and waits without a word.
class LockWaitWatch
{
public:
    LockWaitWatch(const QSqlDatabase &db, std::function<void(int waitedMs)> waiting);
    ~LockWaitWatch();
    LockWaitWatch(const LockWaitWatch &) = delete;
    LockWaitWatch &operator=(const LockWaitWatch &) = delete;

private:
    static int onBusy(void *watch, int attempts);

    sqlite3 *m_handle;
    std::function<void(int)> m_waiting;
    QElapsedTimer m_waited;
};
