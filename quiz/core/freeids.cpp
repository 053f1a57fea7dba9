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
    if (found == m_tables.end())
        found = m_tables.insert(table, Taken{ascendingIds(), 0, 1});
    // Ids are only added until the transaction ends or something is deleted, so the first gap never
    // moves back: the search goes on from the last id handed out, past the ids the table held. The ids
    // handed out are not kept: each was the candidate, which only grows.
    Taken &taken = found.value();
    while (taken.passed < taken.held.size() && taken.held.at(taken.passed) <= taken.candidate) {
        if (taken.held.at(taken.passed) == taken.candidate)
            ++taken.candidate;
        ++taken.passed;
    }
    return taken.candidate++;
}
