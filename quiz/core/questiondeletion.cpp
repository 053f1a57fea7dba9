#include "quiz/core/questiondeletion.h"

#include "quiz/core/databaselumoraapp.h"

QString deleteQuestions(DatabaseLumoraApp &database, const QList<int> &questionIds)
{
    database.beginWrites();
    QList<int> categoryIds;
    for (int questionId : questionIds) {
        const int categoryId = database.getCategoryIdForQuestionId(questionId);
        if (!categoryIds.contains(categoryId))
            categoryIds.append(categoryId);
        const QList<int> answerIds = database.getTrueAnswerIdsToQuestionId(questionId) +
                                     database.getFalseAnswerIdsToQuestionId(questionId);
        for (int answerId : answerIds)
            database.deleteAnswer(answerId);
        database.deleteQuestion(questionId);
    }
    for (int categoryId : qAsConst(categoryIds)) {
        if (!database.categoryHasQuestions(categoryId))
            database.deleteCategory(categoryId);
    }
    return database.finishWrites();
}
