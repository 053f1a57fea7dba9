// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/lockwaitwatch.h"

#include "common/core/sqliteconnection.h"
#include "common/core/sqlitehandle.h"

#ifdef LUMORA_SQLITE_HANDLE
#include <sqlite3.h>
#endif

// Installs onBusy as the connection's busy handler, with this object as its argument, and the
// destructor sets the usual timeout again, which in SQLite displaces the handler. The connection
// must therefore stay open for as long as the watch lives.
LockWaitWatch::LockWaitWatch(const QSqlDatabase &db, std::function<void(int waitedMs)> waiting)
    : m_handle(SqliteHandle::of(db)), m_waiting(std::move(waiting))
{
#ifdef LUMORA_SQLITE_HANDLE
    if (m_handle)
        sqlite3_busy_handler(m_handle, &LockWaitWatch::onBusy, this);
#endif
}

LockWaitWatch::~LockWaitWatch()
{
#ifdef LUMORA_SQLITE_HANDLE
    if (m_handle)
        sqlite3_busy_timeout(m_handle, SqliteConnection::busyTimeoutMs);
#endif
}

int LockWaitWatch::onBusy(void *watch, int attempts)
{
#ifdef LUMORA_SQLITE_HANDLE
    auto *self = static_cast<LockWaitWatch *>(watch);
    // SQLite counts attempts from 0 for each lock it waits on, so the clock restarts here;
    // otherwise a second wait would begin with the first one's time already spent.
    if (attempts == 0)
        self->m_waited.start();
    const qint64 waited = self->m_waited.elapsed();
    if (waited >= SqliteConnection::busyTimeoutMs)
        return 0; // SQLite then reports the file as locked
    self->m_waiting(int(waited));
    sqlite3_sleep(50);
    return 1;
#else
    Q_UNUSED(watch)
    Q_UNUSED(attempts)
    return 0;
#endif
}
