// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Qt's dark green for what is right and red for what is wrong, made as much darker or lighter as the
// given background needs for them to be read: a contrast of at least 4.5:1, as for normal text.
namespace SolutionColours {

QColor right(const QColor &background);
QColor wrong(const QColor &background);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor &one, const QColor &other);

} // namespace SolutionColours
