// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Damage as a failing disk leaves it: a page of a table's tree overwritten with bytes no page holds.
// The first page is the tree's root, which every read of the table passes; the last leaf is reached
// only by a read that has already returned rows. Returns false when the table has no such page.
namespace FileDamage {

enum class Page
{
    Root,
    LastLeaf
};

bool damageTable(const QString &path, const char *table, Page page);

} // namespace FileDamage
