// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>

// The order in which "Practise weak questions" offers the candidates of a quiz: a Leitner scheme over
// the learner's answers. Each question asked sits in a box from 1 to 5: a right answer moves it up a box,
// a wrong one (or time running out) back to box 1; a first right answer puts it in box 2. First come the
// questions ever answered wrongly, lowest box first (box 1: not answered right since), then those never
// asked, then those always answered right, lowest box first; within a box the order is random.
namespace PracticeOrder {

// Where a question stands after its answers, oldest first (true: right).
struct Standing
{
    bool asked = false;
    bool everWrong = false;
    int box = 0; // 1 to 5 once asked

    // Lower comes first.
    int rank() const;
};
Standing standing(const QList<bool> &answers);

// The distinct candidates in practice order, drawn with QuizRandom within a box; none when no candidate
// was ever asked, for the quiz then draws as it does without practice.
QList<qint64> order(const QList<qint64> &candidates, const QHash<qint64, QList<bool>> &answers);

} // namespace PracticeOrder
