// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/screens/controller.h"

#include <QStringList>

// Builds questions through the Controller, as the quiz application's own screens store them.
namespace QuestionBank {

struct Answer
{
    QString text;
    QString explanation; // empty for a wrong answer
};

inline qint64 addCategory(Controller &controller, const QString &name)
{
    const qint64 categoryId = controller.addCategory();
    controller.setDECategoryText(categoryId, name + QStringLiteral(" (DE)"));
    controller.setENCategoryText(categoryId, name);
    controller.setEECategoryText(categoryId, name + QStringLiteral(" (EE)"));
    return categoryId;
}

inline qint64 addQuestion(Controller &controller, qint64 categoryId, const QString &text,
                          const QList<Answer> &answers)
{
    const qint64 questionId = controller.addQuestion(categoryId);
    controller.setDEQuestionText(questionId, text + QStringLiteral(" (DE)"));
    controller.setENQuestionText(questionId, text);
    controller.setEEQuestionText(questionId, text + QStringLiteral(" (EE)"));
    for (const Answer &answer : answers) {
        const qint64 answerId = controller.addAnswer();
        controller.setDEAnswerText(answerId, answer.text + QStringLiteral(" (DE)"), answer.explanation);
        controller.setENAnswerText(answerId, answer.text, answer.explanation);
        controller.setEEAnswerText(answerId, answer.text + QStringLiteral(" (EE)"), answer.explanation);
        controller.setQuestionAnswer(answerId, questionId, answer.explanation.isEmpty() ? 0 : 1);
    }
    return questionId;
}

// A category of n questions, each with one right answer "Right n" and three wrong ones.
inline QList<qint64> addSimpleQuestions(Controller &controller, qint64 categoryId, int n)
{
    QList<qint64> questionIds;
    for (int i = 1; i <= n; ++i) {
        questionIds.append(
            addQuestion(controller, categoryId, QStringLiteral("Question %1").arg(i),
                        {{QStringLiteral("Right %1").arg(i), QStringLiteral("Because %1").arg(i)},
                         {QStringLiteral("Wrong A"), {}},
                         {QStringLiteral("Wrong B"), {}},
                         {QStringLiteral("Wrong C"), {}}}));
    }
    return questionIds;
}

// The stored questions, a line per element as SpreadsheetFixtures gives a sheet's in the quiz layout;
// the Controller or the database behind it.
template <class Bank> QStringList storedQuestions(Bank &bank)
{
    const QLatin1Char bar('|');
    QStringList lines;
    for (qint64 questionId : bank.getAllQuestionIds()) {
        lines << QStringLiteral("C ") +
                     bank.getCategoryNamesAt(bank.getCategoryIdForQuestionId(questionId)).join(bar)
              << QStringLiteral("Q ") + bank.getQuestionTextsAt(questionId).join(bar);
        for (qint64 answerId : bank.getTrueAnswerIdsToQuestionId(questionId))
            lines << QStringLiteral("+ %1 / %2")
                         .arg(bank.getAnswerTextsAt(answerId).join(bar),
                              bank.getExplanationTextsToAnswerId(answerId).join(bar));
        for (qint64 answerId : bank.getFalseAnswerIdsToQuestionId(questionId))
            lines << QStringLiteral("- ") + bank.getAnswerTextsAt(answerId).join(bar);
    }
    return lines;
}

} // namespace QuestionBank
