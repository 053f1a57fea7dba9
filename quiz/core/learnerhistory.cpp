// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/learnerhistory.h"

#include "common/core/responsetables.h"
#include "quiz/core/quizstatements.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace LearnerHistory {

// Returns the condition for the learner's rows and appends one value per "?" in the same order, so
// the caller must bind values and place further placeholders after it. With a name set, rows under
// another id count too if they carry that name; without one, only the id decides, so nameless rows
// of others are not matched.
QString whose(const Learner &learner, QVariantList &values)
{
    values << learner.id;
    if (learner.name.isEmpty())
        return QStringLiteral("r.learner_id = ?");
    values << learner.name;
    return QStringLiteral("(r.learner_id = ? OR r.learner = ?)");
}

// Rows sharing one answered_at form one quiz. The newest are read first so that a limit keeps the
// latest, yet the list is returned oldest first. A limit of 0 or less reads them all.
QList<PastQuiz> quizzes(const QuizStatements &statements, const Learner &learner, int limit)
{
    QList<PastQuiz> found;
    if (!ResponseTables::present(statements.database()))
        return found;
    QVariantList values;
    const QString mine = whose(learner, values);
    QSqlQuery &query = statements.run(
        QStringLiteral("SELECT r.answered_at, COUNT(*), SUM(CASE WHEN r.outcome = '%1' THEN 1 ELSE 0 END), "
                       "SUM(r.seconds) FROM response r WHERE %2 GROUP BY r.answered_at ORDER BY "
                       "r.answered_at DESC%3")
            .arg(ResponseTables::right, mine, limit > 0 ? QStringLiteral(" LIMIT %1").arg(limit) : QString()),
        values);
    // Positions in found while it is still newest first.
    QHash<QString, int> at; // by the stamp
    while (query.next()) {
        PastQuiz quiz;
        quiz.at = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
        quiz.asked = query.value(1).toInt();
        quiz.right = query.value(2).toInt();
        quiz.seconds = query.value(3).toInt();
        at.insert(query.value(0).toString(), int(found.size()));
        found.append(quiz);
    }
    // next() also returns false on an error, so the end of the loop alone does not show that all
    // rows were read.
    statements.checkRead(query);
    query.finish();
    if (found.isEmpty())
        return found;
    // Reads from the oldest stamp found onwards. The join drops answers whose question is gone:
    // they count in the totals above but add no category.
    QSqlQuery &categories = statements.run(
        QStringLiteral("SELECT DISTINCT r.answered_at, q.category_id FROM response r JOIN question q ON "
                       "q.question_id = r.question_id WHERE %1 AND r.answered_at >= ? ORDER BY q.category_id")
            .arg(mine),
        values + QVariantList{found.last().at.toString(Qt::ISODate)});
    while (categories.next()) {
        // A stamp that the first query did not return has no entry and is skipped.
        const int row = at.value(categories.value(0).toString(), -1);
        if (row >= 0)
            found[row].categoryIds.append(categories.value(1).toLongLong());
    }
    statements.checkRead(categories);
    categories.finish();
    // Only now, since the positions in at would point to the wrong quizzes after reversing.
    std::reverse(found.begin(), found.end());
    return found;
}

// Three right answers out of four give {3, 4}. A category without answers has no entry in the
// result.
QHash<qint64, Share> categoryShares(const QuizStatements &statements, const Learner &learner,
                                    const QList<qint64> &categoryIds)
{
    QHash<qint64, Share> shares;
    if (categoryIds.isEmpty() || !ResponseTables::present(statements.database()))
        return shares;
    QVariantList values;
    const QString mine = whose(learner, values);
    QStringList ids;
    for (qint64 id : categoryIds)
        ids << QString::number(id);
    QSqlQuery &query = statements.run(
        QStringLiteral("SELECT q.category_id, SUM(CASE WHEN r.outcome = '%1' THEN 1 ELSE 0 END), COUNT(*) "
                       "FROM response r JOIN question q ON q.question_id = r.question_id WHERE %2 AND "
                       "q.category_id IN (%3) GROUP BY q.category_id")
            .arg(ResponseTables::right, mine, ids.join(QLatin1Char(','))),
        values);
    while (query.next())
        shares.insert(query.value(0).toLongLong(), {query.value(1).toInt(), query.value(2).toInt()});
    statements.checkRead(query);
    query.finish();
    return shares;
}

// Each question's answers run oldest first, response_id settling equal stamps. Any outcome other
// than right becomes false.
QHash<qint64, QList<bool>> answers(const QuizStatements &statements, const Learner &learner)
{
    QHash<qint64, QList<bool>> found;
    if (!ResponseTables::present(statements.database()))
        return found;
    QVariantList values;
    const QString mine = whose(learner, values);
    QSqlQuery &query = statements.run(
        QStringLiteral("SELECT r.question_id, r.outcome FROM response r WHERE %1 ORDER BY r.answered_at, "
                       "r.response_id")
            .arg(mine),
        values);
    while (query.next())
        found[query.value(0).toLongLong()].append(query.value(1).toString() == ResponseTables::right);
    statements.checkRead(query);
    query.finish();
    return found;
}

} // namespace LearnerHistory
