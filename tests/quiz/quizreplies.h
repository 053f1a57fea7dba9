// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/screens/quiz.h"
#include "quiz/widgets/checkbox.h"
#include "quiz/widgets/questionanswerwidget.h"
#include "tests/quiz/manualtime.h"
#include "tests/support/guitest.h"

// How a test answers the question on display.
enum class Reply
{
    Right,
    Wrong, // ticks the first wrong answer
    TooLate
};

// Answers the question on display and moves on to the next one (or the evaluation); returns its text.
inline QString reply(Quiz *quiz, ManualTime &time, Reply reply)
{
    auto *answers = quiz->findChild<QuestionAnswerWidget *>();
    const QString question = answers->getQuestionText();
    const QList<CheckBox *> boxes = answers->findChildren<CheckBox *>();
    const QList<bool> right = answers->getTrueFlags();
    if (reply == Reply::TooLate) {
        time.advance(10000);
    } else {
        for (int i = 0; i < boxes.size(); ++i)
            boxes.at(i)->setChecked(reply == Reply::Right ? right.at(i) : i == right.indexOf(false));
        GuiTest::click(quiz, QStringLiteral("pbForward"));
    }
    GuiTest::click(quiz, QStringLiteral("pbForward"));
    return question;
}
