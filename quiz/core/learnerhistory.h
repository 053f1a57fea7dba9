// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/learner.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

class QuizStatements;

// What a learner's kept results say: the quizzes taken, the share right in each category, and each
// question's answers in order. A learner's results are those of their id on this machine and, once a name
// is given, those under that name from any machine of the bank (a server shared by a room).
namespace LearnerHistory {

// A quiz taken: the results kept together at its end (a repeat of the wrong answers is one of its own).
struct PastQuiz
{
    QDateTime at; // UTC
    QList<qint64> categoryIds;
    int asked = 0;
    int right = 0;
    int seconds = 0;

    double shareRight() const { return asked == 0 ? 0 : double(right) / asked; }
};

// The latest quizzes, oldest first: at most limit of them (0: all).
QList<PastQuiz> quizzes(const QuizStatements &statements, const Learner &learner, int limit = 0);

// Of the categories, those the learner was asked in: right and asked over all time, by category id.
struct Share
{
    int right = 0;
    int asked = 0;
};
QHash<qint64, Share> categoryShares(const QuizStatements &statements, const Learner &learner,
                                    const QList<qint64> &categoryIds);

// How each question asked went, oldest first: true for right, false for wrong or too late.
QHash<qint64, QList<bool>> answers(const QuizStatements &statements, const Learner &learner);

// The condition on the results r that makes them the learner's, and its values.
QString whose(const Learner &learner, QVariantList &values);

} // namespace LearnerHistory
