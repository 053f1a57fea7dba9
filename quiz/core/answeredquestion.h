// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One question of a finished quiz as it was shown and answered: what the review shows, and what a
// repeat of the wrong answers asks again, and what the bank keeps of it (QuizResponses).
struct AnsweredQuestion
{
    struct Answer
    {
        qint64 id = 0;
        QString text;
        bool ticked = false;
        bool right = false;
    };

    qint64 questionId = 0;
    QString category;
    QString text;
    QList<Answer> answers;    // in the order shown
    QStringList explanations; // of the right answers, as the quiz showed them
    bool answeredCorrectly = false;
    bool timedOut = false;
    int seconds = 0;

    bool needsRepeat() const { return timedOut || !answeredCorrectly; }
};
