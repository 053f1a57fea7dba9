#pragma once

#include <QElapsedTimer>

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
