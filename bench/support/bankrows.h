// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every row of a bank's tables, read with the sqlite3 C API and summed up: two files hold the same rows
// exactly when their digests are equal. The row order of the file does not count.
struct BankRows
{
    qint64 rows = 0;
    quint64 hash = 0;
    QString failure;

    static BankRows of(const QString &path);
    bool operator==(const BankRows &other) const { return rows == other.rows && hash == other.hash; }
};

// Whether a program wrote what its floor wrote, and "equal: yes (N rows)" or what differs, for a
// benchmark's output; a benchmark whose sides differ fails.
struct Sameness
{
    bool equal = false;
    QString said;
};
Sameness compareRows(const BankRows &program, const BankRows &floor);
// The same for two files' bytes.
Sameness compareFiles(const QString &program, const QString &floor);
