// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_managequestionsmenu.h"

#include <QWidget>

class Controller;

// The question management menu behind the password gate.
class ManageQuestionsMenu : public QWidget
{
    Q_OBJECT
public:
    ManageQuestionsMenu(Controller *controller, QWidget *parent = nullptr);

public slots:
    void openExportFileDialog();

private:
    void exportQuestionsToFile();

    Ui::ManageQuestionsMenu ui;
    Controller *controller;
    QString exportFileName;
};
