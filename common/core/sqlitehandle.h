// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSqlDatabase;
struct sqlite3;

namespace SqliteHandle {

// The sqlite3 handle behind an open QSQLITE connection, for what QtSql cannot do or does slowly. Null
// where it must not be used: a driver that carries SQLite of its own, a connection that is not open.
sqlite3 *of(const QSqlDatabase &db);

} // namespace SqliteHandle
