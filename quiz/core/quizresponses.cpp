// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizresponses.h"

#include "common/core/responsetables.h"
#include "common/core/sqldialect.h"
#include "quiz/core/learnerhistory.h"
#include "quiz/core/quizstatements.h"

namespace QuizResponses {

namespace {

// Writes quiz results to the bank, deletes them again, and reruns the recount statements for the
// questions concerned. Keeping and forgetting each run in a write transaction of their own:
// beginWrites, then the tables, the rows, the recount, and finishWrites. No step checks for
// failure, because QuizStatements remembers the first one, skips what follows and returns the
// reason from finishWrites. Deleting for given questions opens no transaction, as it belongs
// inside the caller's.
void recount(QuizStatements &statements, const QList<qint64> &questionIds)
{
    for (qint64 questionId : questionIds) {
        for (const QString &statement : ResponseTables::recount())
            statements.run(statement, {questionId});
    }
}

// Inside the write: the tables where one is missing. A role that may not create tables writes to the
// tables another made: even "IF NOT EXISTS" asks a server for that right.
void makeTables(QuizStatements &statements)
{
    // With complete tables no CREATE statement is sent, so a role without that right can still
    // write.
    if (ResponseTables::complete(statements.database()))
        return;
    for (const QString &statement : ResponseTables::create(SqlDialect::of(statements.database())))
        statements.execute(statement);
}

// Running out of time takes precedence: a timed-out question is stored as such even if
// answeredCorrectly is set.
QString outcomeOf(const AnsweredQuestion &question)
{
    if (question.timedOut)
        return ResponseTables::timeUp;
    return question.answeredCorrectly ? ResponseTables::right : ResponseTables::wrong;
}

} // namespace

QString keep(QuizStatements &statements, const QList<AnsweredQuestion> &asked, qint64 langId,
             const Learner &learner, const QDateTime &when)
{
    // Without questions no transaction is opened and no table made.
    if (asked.isEmpty())
        return QString();
    statements.beginWrites();
    makeTables(statements);
    // The writers of a bank take turns, so the ids after the largest stay this writer's own.
    qint64 responseId =
        statements.readId(QStringLiteral("SELECT COALESCE(MAX(response_id), 0) FROM response"));
    // Whole seconds in UTC, shared by all rows of this call: 14:00:05 at two hours ahead of UTC is
    // stored as 12:00:05Z.
    const QString at = when.toUTC().toString(Qt::ISODate);
    // No name is an empty one: a null text would be bound as NULL.
    const QString name = learner.name.isNull() ? QStringLiteral("") : learner.name;
    for (const AnsweredQuestion &question : asked) {
        // Raised before use: if the largest id is 41 the first row gets 42, and an empty table
        // starts at 1.
        ++responseId;
        statements.insert(QStringLiteral("INSERT INTO response (response_id, question_id, question_print, "
                                         "answered_at, outcome, seconds, lang_id, learner_id, learner) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {responseId, question.questionId, ResponseTables::fingerprint(question.text), at,
                           outcomeOf(question), question.seconds, langId, learner.id, name});
        for (const AnsweredQuestion::Answer &answer : question.answers) {
            // Answers left unticked get no row.
            if (answer.ticked)
                statements.insert(
                    QStringLiteral("INSERT INTO response_answer (response_id, answer_id, is_True) "
                                   "VALUES (?, ?, ?)"),
                    {responseId, answer.id, answer.right ? QStringLiteral("true") : QStringLiteral("false")});
        }
    }
    // A question asked twice has two responses but is recounted once.
    QList<qint64> questionIds;
    for (const AnsweredQuestion &question : asked) {
        if (!questionIds.contains(question.questionId))
            questionIds.append(question.questionId);
    }
    // Runs after the inserts and in the same transaction, so rows and recount are kept or lost
    // together.
    recount(statements, questionIds);
    statements.run(ResponseTables::countResultsOnlyCommit(), {});
    return statements.finishWrites();
}

void deleteFor(QuizStatements &statements, const QList<qint64> &questionIds)
{
    // A delete from a missing table would fail and so cost the caller its whole transaction.
    if (!ResponseTables::present(statements.database()))
        return;
    for (qint64 questionId : questionIds) {
        for (const QString &statement : ResponseTables::deleteForQuestions(QStringLiteral("?")))
            statements.run(statement, {questionId});
    }
}

QString forget(QuizStatements &statements, const Learner &learner)
{
    if (!ResponseTables::present(statements.database()))
        return QString();
    statements.beginWrites();
    makeTables(statements);
    QVariantList values;
    // Fills values to match the placeholders in the condition, so the two must be used together in
    // the three statements below.
    const QString mine = LearnerHistory::whose(learner, values);
    // Read before the deletes, since afterwards no response would tell which questions need a
    // recount.
    const QList<qint64> questionIds = statements.readIds(
        QStringLiteral("SELECT DISTINCT r.question_id FROM response r WHERE %1").arg(mine), values);
    // The ticked answers go first: they are found through the learner's rows in response, and
    // would stay behind if those were deleted before them.
    statements.run(QStringLiteral("DELETE FROM response_answer WHERE response_id IN "
                                  "(SELECT r.response_id FROM response r WHERE %1)")
                       .arg(mine),
                   values);
    statements.run(QStringLiteral("DELETE FROM response WHERE response_id IN (SELECT r.response_id FROM "
                                  "response r WHERE %1)")
                       .arg(mine),
                   values);
    recount(statements, questionIds);
    statements.run(ResponseTables::countResultsOnlyCommit(), {});
    return statements.finishWrites();
}

} // namespace QuizResponses
