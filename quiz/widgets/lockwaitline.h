// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A line at the foot of the window that says the program waits for another one to let go of the
// question bank, with the wait cursor. The window handles no events while a statement waits, so the
// line is laid out and painted at once.
class LockWaitLine : public QLabel
{
    Q_OBJECT
public:
    explicit LockWaitLine(QWidget *parent = nullptr);

    void setWaiting(bool waiting);

private:
    bool shown = false;
};
