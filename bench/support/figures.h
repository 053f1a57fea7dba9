#pragma once

#include <QString>

#include <algorithm>
#include <limits>

// One figure over the rounds of a benchmark: its best (for times) and its worst (for stalls).
struct Figure
{
    double best = std::numeric_limits<double>::max();
    double worst = 0;

    void add(double value)
    {
        best = std::min(best, value);
        worst = std::max(worst, value);
    }
};

// "name: value unit, floor value unit, ratio r".
inline QString ratioLine(const QString &name, double value, double floor,
                         const QString &unit = QStringLiteral("ms"))
{
    return QStringLiteral("  %1: %2 %3, floor %4 %3, ratio %5\n")
        .arg(name)
        .arg(value, 0, 'f', 1)
        .arg(unit)
        .arg(floor, 0, 'f', 1)
        .arg(value / floor, 0, 'f', 2);
}
