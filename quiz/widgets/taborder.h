// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

// Tab moves through the widgets in this order: used where rows are made at run time, after the buttons
// of the form, so that the keyboard still walks the screen as it is laid out.
void chainTabOrder(const QList<QWidget *> &widgets);
