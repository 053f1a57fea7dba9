// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <algorithm>
#include <limits>
#include <vector>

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

// One figure over the rounds, every round's value kept: its median and its spread.
struct Series
{
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const size_t middle = sorted.size() / 2;
        return sorted.empty()           ? 0
               : sorted.size() % 2 == 1 ? sorted[middle]
                                        : (sorted[middle - 1] + sorted[middle]) / 2;
    }
    double lowest() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double highest() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
    // "median (lowest-highest)"
    QString described(int decimals = 0) const
    {
        return QStringLiteral("%1 (%2-%3)")
            .arg(median(), 0, 'f', decimals)
            .arg(lowest(), 0, 'f', decimals)
            .arg(highest(), 0, 'f', decimals);
    }
};

// "name: median (spread) unit, floor median (spread) unit, ratio of the medians r".
inline QString medianLine(const QString &name, const Series &value, const Series &floor,
                          const QString &unit = QStringLiteral("ms"), int decimals = 0)
{
    return QStringLiteral("  %1: %2 %3, floor %4 %3, ratio %5\n")
        .arg(name, value.described(decimals), unit, floor.described(decimals))
        .arg(value.median() / floor.median(), 0, 'f', 2);
}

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
