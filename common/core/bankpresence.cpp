// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankpresence.h"

#include "common/core/banktables.h"
#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"

#include <QSqlError>
#include <QSqlQuery>

bool holdsBankTables(const QSqlDatabase &db, const QLoggingCategory &log, QString &failure)
{
    QSqlQuery query(db);
    // A file that is no database fails already here; the bind below would only say the count is wrong.
    const bool prepared = query.prepare(SqlDialect::of(db).tableExists());
    query.addBindValue(bankTable(BankTable::Question).name);
    if (!prepared || !query.exec()) {
        logSqlFailure(log, query.lastQuery(), query.lastError());
        failure = query.lastError().text();
        return false;
    }
    return query.next();
}
