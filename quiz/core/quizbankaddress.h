// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/bankaddress.h"

// The bank the quiz works on: the address given on the command line, else the key "database" of the
// quiz's settings file (so that a school sets up each machine once), else the file databaseLumoraApp in
// the folder the quiz runs in.
namespace QuizBankAddress {

// The bank file of the folder the quiz runs in.
extern const QString fileName;

// Chooses the bank; an empty text leaves the choice to the settings file. Returns why the address is not
// one, or an empty text.
QString choose(const QString &given);
const BankAddress &current();

} // namespace QuizBankAddress
