// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/csv/bankmerge.h"

void combineImported(UserDataBase &bank, QList<Category> imported)
{
    bank.categories.append(imported);
    imported.clear();
    alignBank(bank.categories, bank.languages);
}
