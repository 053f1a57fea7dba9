// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/sqliteconnection.h"

#include "common/core/sqlitehandle.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#ifdef LUMORA_SQLITE_HANDLE
#include <sqlite3.h>
#endif

namespace SqliteConnection {

namespace {

// A bank from elsewhere is data, never code: its own triggers and views do not run, functions named in
// its schema are not trusted, and a damaged page is caught before it is used. Where Qt's driver keeps an
// SQLite of its own, triggers and views cannot be switched off, and a bank holding them is not opened.
void treatAsData(QSqlDatabase &db)
{
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    pragma.exec(QStringLiteral("PRAGMA cell_size_check = ON"));
#ifdef LUMORA_SQLITE_HANDLE
    if (sqlite3 *handle = SqliteHandle::of(db)) {
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        return;
    }
#endif
    if (!foreignCode(db).isEmpty())
        db.close();
}

} // namespace

QStringList foreignCode(const QSqlDatabase &db)
{
    QStringList found;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                                  "ORDER BY type, name"))) {
        while (query.next())
            found << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    }
    return found;
}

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
    if (db.open())
        treatAsData(db);
    return db;
}

} // namespace SqliteConnection
