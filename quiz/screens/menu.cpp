// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/menu.h"

#include "quiz/screens/controller.h"

// Connects the start menu's buttons directly to the controller's slots and keeps no state of its
// own; managing questions goes to the password check first and not to the management menu, and the
// exit button closes the controller, which is the main window.
Menu::Menu(Controller *controller, QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.pbQuizSettings, &QPushButton::clicked, controller, &Controller::showQuizSettings);
    connect(ui.pbManageQuestions, &QPushButton::clicked, controller, &Controller::showPasswordCheck);
    connect(ui.pbMyResults, &QPushButton::clicked, controller, &Controller::showMyResults);
    connect(ui.pbExit, &QPushButton::clicked, controller, &Controller::close);
    connect(ui.pbDE, &QPushButton::clicked, controller, &Controller::changeLanguageToDE);
    connect(ui.pbEN, &QPushButton::clicked, controller, &Controller::changeLanguageToEN);
    connect(ui.pbEE, &QPushButton::clicked, controller, &Controller::changeLanguageToEE);
}
