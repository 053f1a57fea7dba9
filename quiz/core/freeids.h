// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>

#include <functional>

// The quiz gives a new row the first id its table does not use, as it always has.
class FreeIds
{
public:
    enum class Table
    {
        Category,
        Question,
        Answer
    };

    // The first gap in ascending ids: {} -> 1, {1,2,3} -> 4, {1,3} -> 2, {2,3} -> 1.
    static qint64 firstFree(const QList<qint64> &ascendingIds);

    // The table's first free id. Inside a write transaction the ids are read once and then kept up to
    // date, so that adding many rows does not read every id for each row; outside one they are read
    // each time.
    qint64 next(Table table, bool writing, const std::function<QList<qint64>()> &ascendingIds);
    // Once something is deleted or the transaction ends, the ids are read again.
    void forget() { m_tables.clear(); }

private:
    struct Taken
    {
        QList<qint64> held; // ascending, as the table held them when first asked
        int passed = 0;     // of them, below the candidate
        qint64 candidate = 1;
    };
    QMap<Table, Taken> m_tables;
};
