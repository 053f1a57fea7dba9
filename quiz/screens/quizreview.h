// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/answeredquestion.h"
#include "ui_quizreview.h"

#include <QList>
#include <QWidget>

class Controller;

// Every question of the quiz just finished, in the order asked: its answers as shown with the user's
// ticks, which were right, the verdict, the time and the explanations. Scrolls by keyboard; leads back
// to the evaluation.
class QuizReview : public QWidget
{
    Q_OBJECT
public:
    QuizReview(Controller *controller, QWidget *parent = nullptr);

    void setQuestions(const QList<AnsweredQuestion> &questions);

private:
    Ui::QuizReview ui;
};
