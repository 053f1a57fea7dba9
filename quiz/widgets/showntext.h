// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Texts of the bank as the screens show them. The bank's columns declare 250 characters, but nothing
// stops a file from holding megabytes in one text, which would stop the window for seconds in layout and
// painting; such a text is shown cut, and shown whole only on request, in a window that lays it out a
// piece at a time.
namespace ShownText {

constexpr int longest = 1000;

// The text itself, or its first characters and "…".
QString cut(const QString &text);
bool isCut(const QString &text);
// Shows the texts whole, one after another, in a window of their own over parent.
void showWhole(QWidget *parent, const QStringList &texts);

} // namespace ShownText
