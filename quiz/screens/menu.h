// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_menu.h"

#include <QWidget>

class Controller;

// The main menu: start a quiz, pick the interface language, manage questions, leave.
class Menu : public QWidget
{
    Q_OBJECT
public:
    Menu(Controller *controller, QWidget *parent = nullptr);

private:
    Ui::Menu ui;
};
