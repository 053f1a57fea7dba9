// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/workprogress.h"

class QWidget;

// Carries out work on a thread of its own and returns when it is done. Meanwhile the window keeps
// painting but takes no input, the cursor waits, and work that lasts a moment longer shows a dialog
// with its step and how far it has come.
void runInBackground(QWidget *window, const QStringList &steps, const WorkProgress &progress,
                     const std::function<void()> &work);
