// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/sqlitehandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace SqliteHandle {

sqlite3 *of(const QSqlDatabase &db)
{
#ifdef LUMORA_SQLITE_HANDLE
    if (!db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver hands its handle over as a QVariant, so the type name is compared before the
    // cast: another driver's handle would be read as the wrong pointer type.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.constData());
#else
    Q_UNUSED(db)
#endif
    return nullptr;
}

} // namespace SqliteHandle
