// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/freeids.h"

qint64 FreeIds::firstFree(const QList<qint64> &ascendingIds)
{
    for (int i = 0; i < ascendingIds.size(); ++i) {
        if (ascendingIds.at(i) != i + 1)
            return i + 1;
    }
    return ascendingIds.size() + 1;
}

qint64 FreeIds::next(Table table, bool writing, const std::function<QList<qint64>()> &ascendingIds)
{
    if (!writing)
        return firstFree(ascendingIds());
    auto found = m_tables.find(table);
    if (found == m_tables.end()) {
        const QList<qint64> ids = ascendingIds();
        found = m_tables.insert(table, Taken{QSet<qint64>(ids.begin(), ids.end()), 1});
    }
    // Ids are only added until the transaction ends or something is deleted, so the first gap never
    // moves back: the search goes on from the last id handed out.
    Taken &taken = found.value();
    while (taken.ids.contains(taken.candidate))
        ++taken.candidate;
    taken.ids.insert(taken.candidate);
    return taken.candidate;
}
