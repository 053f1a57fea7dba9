// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

// What a screen reader finds missing in a window, each finding naming the widget or row it is about.
namespace AccessibilityAudit {

// Controls a user can reach with the keyboard, shown in window, whose accessible interface has no name, no
// label where the name is the value, or the wrong role.
QStringList unnamedControls(const QWidget *window);

// Rows of the window's lists that have no name, or show a state by colour without saying it in words
// (their accessible description).
QStringList rowsWithoutWords(const QWidget *window);

// The window the widget is in, when it has no title to be called by.
QStringList windowWithoutName(const QWidget *window);

// Controls a user can reach with the keyboard that look the same with the focus as without it. The
// window is made the active one, as it must be for the focus to show.
QStringList focusWithoutIndicator(const QWidget *window);

// All of the above.
QStringList findings(const QWidget *window);

} // namespace AccessibilityAudit
