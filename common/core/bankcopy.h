// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/bankaddress.h"

#include <QString>

// Copies a whole bank between a file and a server, either way (or file to file), row for row with its
// ids. The source is read in one read transaction and the target written in one transaction, so that a
// failure leaves the target as it was. A target without the tables gets them; a target that holds
// questions is refused. Returns why it failed, else an empty text; summary says what was copied.
namespace BankCopy {

QString copy(const BankAddress &from, const BankAddress &to, QString &summary);

} // namespace BankCopy
