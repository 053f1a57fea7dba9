// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <functional>

// The best of several runs, in milliseconds: the least disturbed by the rest of the machine.
inline double bestOfMs(int runs, const std::function<void()> &prepare, const std::function<void()> &measured)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

struct PairedTimes
{
    double first;
    double second;
};

// Two sides measured in turn, round after round, each the best of its runs: both see the same state of
// the machine.
inline PairedTimes bestOfPaired(int rounds, const std::function<void()> &prepareFirst,
                                const std::function<void()> &first,
                                const std::function<void()> &prepareSecond,
                                const std::function<void()> &second)
{
    PairedTimes best{1e300, 1e300};
    for (int round = 0; round < rounds; ++round) {
        best.first = std::min(best.first, bestOfMs(1, prepareFirst, first));
        best.second = std::min(best.second, bestOfMs(1, prepareSecond, second));
    }
    return best;
}

// One figure against its floor: both times and their ratio.
inline QString ratioLine(const QString &name, double ms, double floorMs)
{
    return QStringLiteral("  %1: %2 ms, floor %3 ms, ratio %4\n")
        .arg(name)
        .arg(ms, 0, 'f', 1)
        .arg(floorMs, 0, 'f', 1)
        .arg(ms / floorMs, 0, 'f', 2);
}
