// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

class QLoggingCategory;

// Whether the database holds a bank's tables: an empty database on a server has none. A failed look is
// logged and its message left in failure.
bool holdsBankTables(const QSqlDatabase &db, const QLoggingCategory &log, QString &failure);
