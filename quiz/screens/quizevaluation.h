// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_quizevaluation.h"

#include <QWidget>

class Controller;
class ProgressCharts;

// How many of the learner's latest quizzes the progress shows.
constexpr int recentQuizzes = 20;
// Shows the learner's latest quizzes and their share right in each of the categories.
void showProgress(ProgressCharts *charts, Controller &controller, const QList<qint64> &categoryIds);

// The stored quiz settings and the result of the run just finished.
class QuizEvaluation : public QWidget
{
    Q_OBJECT
public:
    QuizEvaluation(Controller *controller, QWidget *parent = nullptr);

    // keepFailure: why the results are not in the bank, or an empty text.
    void setResults(int numberOfTrueAnsweredQuestions, int numberOfQuestions, int usedSeconds,
                    int droppedQuestions = 0, const QString &keepFailure = QString());

private:
    Ui::QuizEvaluation ui;
    Controller *controller;
};
