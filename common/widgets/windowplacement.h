// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSettings;
class QWidget;

// Where a program's main window opens: where the user left it last time, else at its own size made to fit
// the screen's free area, centred. Kept per program in its settings file when the placement ends.
class WindowPlacement
{
public:
    // program names the settings file: "lumoraquiz" or "quillstone".
    WindowPlacement(QWidget *window, const QString &program);
    ~WindowPlacement();

    WindowPlacement(const WindowPlacement &) = delete;
    WindowPlacement &operator=(const WindowPlacement &) = delete;

private:
    QSettings settings() const;
    void fitToScreen();

    QWidget *window;
    QString program;
};
