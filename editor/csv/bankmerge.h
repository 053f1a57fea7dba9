// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"

// Adds an imported bank to the open one: its categories are appended as they are, nothing is matched by
// name, and then every text list of the bank is aligned with the bank's saved languages. Hand the
// categories over (moved): lists still shared with a caller would be copied whole by the alignment.
void combineImported(UserDataBase &bank, QList<Category> imported);
