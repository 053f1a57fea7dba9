// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_quizsettings.h"

#include <QWidget>

class Controller;

// Sets up a quiz: number of questions, time limit, categories, and the learner's name on this machine.
// "&Start" stores them and opens the quiz.
class QuizSettings : public QWidget
{
    Q_OBJECT
public:
    QuizSettings(Controller *controller, QWidget *parent = nullptr);

public slots:
    void timeStateSlot(int timeState);
    void saveQuizSettings();
    void startQuiz();

private:
    // Keeps the name given, when it changed.
    void keepName();
    // Deletes this learner's results from the bank, after asking.
    void forgetResults();

    static constexpr int minimumQuestions = 1;
    static constexpr int maximumQuestions = 30;
    static constexpr int minimumSeconds = 5;
    static constexpr int maximumSeconds = 99;
    static constexpr int defaultSeconds = 25;

    Ui::QuizSettings ui;
    Controller *controller;
};
