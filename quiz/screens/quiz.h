// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/answeredquestion.h"
#include "ui_quiz.h"

#include <QList>
#include <QWidget>

#include <functional>

class Controller;

// One quiz run: draws the questions, alternates between a question and its solution, and hands the
// result to the evaluation.
class Quiz : public QWidget
{
    Q_OBJECT
public:
    Quiz(Controller *controller, QWidget *parent = nullptr);

    // Up to n distinct candidates in drawing order; n = 0 or n above the count takes every candidate. A
    // drawn candidate that askable refuses is passed over (asked only of the ones drawn, so that a large
    // bank is not checked whole); without askable every candidate can be asked.
    static QList<qint64> drawQuestions(const QList<qint64> &candidates, int n,
                                       const std::function<bool(qint64)> &askable = {});
    // The same for candidates known to be distinct, as a bank's questions are: a large bank's are not
    // gone through once more to find repeats.
    static QList<qint64> drawDistinct(const QList<qint64> &distinct, int n,
                                      const std::function<bool(qint64)> &askable = {});
    // The first n of the candidates in their order that askable lets through (n = 0: all of them).
    static QList<qint64> firstAskable(const QList<qint64> &ordered, int n,
                                      const std::function<bool(qint64)> &askable);

public slots:
    void nextStep();
    void nextQuestion();
    void checkQuestion();
    // The allowed time ran out: the question is closed as it stands.
    void timeUp();

private:
    // Scrolls the solution so that the verdict and every explanation are in sight where they fit.
    void showVerdictWhole();

    // Without a time limit the countdown still measures the time used, on a span no answer reaches.
    static constexpr int untimedSeconds = 100000;

    Ui::Quiz ui;
    Controller *controller;
    QList<qint64> questionIds;
    int currentQuestionNumber = 0;
    int rightAnswers = 0;
    int droppedQuestions = 0;
    bool questionNext = true;
    int usedTime = 0;
    int secondsPerQuestion = 0; // 0: no limit
    bool timedOut = false;
    QString category; // of the question on display, whole
    QList<AnsweredQuestion> answered;
};
