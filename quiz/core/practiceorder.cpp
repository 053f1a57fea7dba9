// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/practiceorder.h"

#include "quiz/core/quizrandom.h"

#include <QSet>

#include <algorithm>

namespace PracticeOrder {

namespace {

// Turns each candidate's answers into a standing, the standing into one number, its rank, and
// sorts the candidates by it. Repeated candidates are dropped first, and the shuffle must come
// before the sort.
constexpr int topBox = 5;

} // namespace

int Standing::rank() const
{
    if (!asked)
        return topBox + 1;
    // The groups cannot overlap: ever wrong gives 1 to 5, never asked 6, and always right 8 to 11,
    // since one right answer already means box 2.
    return everWrong ? box : topBox + 1 + box;
}

Standing standing(const QList<bool> &answers)
{
    Standing standing;
    standing.box = 1;
    for (bool right : answers) {
        standing.asked = true;
        standing.everWrong = standing.everWrong || !right;
        // Right, wrong, right goes through boxes 2, 1 and 2; everWrong stays set, so the rank is
        // 2.
        standing.box = right ? std::min(standing.box + 1, topBox) : 1;
    }
    if (!standing.asked)
        standing.box = 0;
    return standing;
}

QList<qint64> order(const QList<qint64> &candidates, const QHash<qint64, QList<bool>> &answers)
{
    QList<qint64> ordered;
    QSet<qint64> seen;
    bool anyAsked = false;
    for (qint64 candidate : candidates) {
        if (!seen.contains(candidate)) {
            seen.insert(candidate);
            ordered.append(candidate);
            anyAsked = anyAsked || answers.contains(candidate);
        }
    }
    if (!anyAsked)
        return {};
    // Shuffled first, so that equals keep a random order through the stable sort.
    for (int last = int(ordered.size()) - 1; last > 0; --last)
        std::swap(ordered[last], ordered[QuizRandom::draw(last + 1)]);
    // Ranks are worked out once for each question, so the sort's comparisons only look them up.
    QHash<qint64, int> ranks;
    for (qint64 question : qAsConst(ordered))
        ranks.insert(question, standing(answers.value(question)).rank());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&ranks](qint64 a, qint64 b) { return ranks.value(a) < ranks.value(b); });
    return ordered;
}

} // namespace PracticeOrder
