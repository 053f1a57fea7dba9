// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

// A write the file refuses, as a failing disk would, for tests of what a program keeps when its write
// fails. The programs never run a bank's triggers, so the refusal is a CHECK constraint named after the
// message, with which the table is made anew around its rows.
namespace WriteFault {

// Rows of the table for which condition (an SQL expression on its columns) holds are refused, inserted
// or updated, with SQLite's "CHECK constraint failed: <message>". False when the table could not be made.
bool refuseRows(const QString &table, const QString &condition, const QString &message,
                const QSqlDatabase &db = QSqlDatabase::database());

} // namespace WriteFault
