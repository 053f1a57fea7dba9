// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_addquestion.h"

#include <QList>
#include <QWidget>

class AddAnswerWidget;
class Controller;
class QRadioButton;

// Types one question with four answers in German, English and Estonian and stores it.
class AddQuestion : public QWidget
{
    Q_OBJECT
public:
    AddQuestion(Controller *controller, QWidget *parent = nullptr);

    // Marks every missing input in red; true when everything needed is filled in.
    bool checkInputs();

public slots:
    void displayRightCategoryWidget();
    void displayRightMleAnswer();
    void addAllValues();

private:
    qint64 storeCategory();

    Ui::AddQuestion ui;
    Controller *controller;
    QList<QRadioButton *> answerButtons;
    QList<AddAnswerWidget *> answerWidgets;
};
