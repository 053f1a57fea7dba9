// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/solutioncolours.h"

#include <algorithm>
#include <cmath>

namespace {

// A little above the 4.5 asked for, so that no rounding of the channels falls below it.
const double readable = 4.6;

double channel(double value)
{
    value /= 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// The colour made darker on a light background and lighter on a dark one until it can be read.
QColor readableOn(QColor colour, const QColor &background)
{
    const bool darken = luminance(background) > 0.18;
    for (int step = 0; step < 64 && SolutionColours::contrast(colour, background) < readable; ++step)
        colour = darken ? colour.darker(108) : colour.lighter(108);
    return colour;
}

} // namespace

namespace SolutionColours {

QColor right(const QColor &background)
{
    return readableOn(QColor(Qt::darkGreen), background);
}

QColor wrong(const QColor &background)
{
    return readableOn(QColor(Qt::red), background);
}

double contrast(const QColor &one, const QColor &other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace SolutionColours
