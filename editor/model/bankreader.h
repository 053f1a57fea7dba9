// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"
#include "editor/model/workprogress.h"

#include <QSqlDatabase>
#include <QString>

// Reads a whole question bank with one query per table. The result equals reading it element by
// element and language by language: the same elements, in the order such per-element selects return
// them, and each element's texts language by language.
namespace BankReader {

// Empty when the file is a question database; otherwise why it is not.
QString checkSchema(const QSqlDatabase &db);
// Fills bank, which must be empty, in one read transaction, counting the rows read in the current step
// of progress; notes the fingerprints of the rows each element was read from.
// Returns SQLite's message when a read failed; the bank is then incomplete.
QString read(const QSqlDatabase &db, UserDataBase &bank, WorkProgress &progress);

} // namespace BankReader
