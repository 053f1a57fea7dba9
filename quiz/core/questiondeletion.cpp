// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/questiondeletion.h"

#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/quizresponses.h"

// Removes each question's answers and then the question inside one group of writes, noting the
// categories touched on the way. Kept results and emptied categories follow, and finishWrites
// gives the outcome of the whole group.
QString deleteQuestions(DatabaseLumoraApp &database, const QList<qint64> &questionIds)
{
    database.beginWrites();
    QList<qint64> categoryIds;
    for (qint64 questionId : questionIds) {
        // Asked before the question is deleted, while it can still name its category.
        const qint64 categoryId = database.getCategoryIdForQuestionId(questionId);
        if (!categoryIds.contains(categoryId))
            categoryIds.append(categoryId);
        const QList<qint64> answerIds = database.getTrueAnswerIdsToQuestionId(questionId) +
                                        database.getFalseAnswerIdsToQuestionId(questionId);
        for (qint64 answerId : answerIds)
            database.deleteAnswer(answerId);
        database.deleteQuestion(questionId);
    }
    QuizResponses::deleteFor(database.statements(), questionIds);
    // Looked at only after the loop, when a category that lost several questions shows its final
    // state.
    for (qint64 categoryId : qAsConst(categoryIds)) {
        if (!database.categoryHasQuestions(categoryId))
            database.deleteCategory(categoryId);
    }
    return database.finishWrites();
}
