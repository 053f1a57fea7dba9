// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/questionimport.h"

#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/quizbankchecks.h"

#include <QHash>

namespace {

// Category ids by their name in the current language, as UTF-8 like the file's; the lowest id wins, as
// a scan in id order would.
QHash<QByteArray, qint64> categoriesByName(const DatabaseLumoraApp &database)
{
    QHash<QByteArray, qint64> categories;
    for (qint64 categoryId : database.getAllCategoryIds()) {
        const QByteArray name = database.getCategoryNameAt(categoryId).toUtf8();
        if (!categories.contains(name))
            categories.insert(name, categoryId);
    }
    return categories;
}

} // namespace

QString importQuestions(DatabaseLumoraApp &database, const QList<QuizCsvQuestion> &questions)
{
    if (const QString problem = QuizBankChecks::bankProblem(database.statements()); !problem.isEmpty())
        return problem;
    database.beginWrites();
    const qint64 langId = database.getCurrentLangId();
    // With a stored language other than the three, no stored name can be compared: the file's categories
    // are created anew, one for each distinct set of names.
    const bool knownLanguage = langId >= 1 && langId <= 3;
    const int languageIndex = knownLanguage ? int(langId - 1) : 0;
    QHash<QByteArray, qint64> categories =
        knownLanguage ? categoriesByName(database) : QHash<QByteArray, qint64>();
    for (const QuizCsvQuestion &read : questions) {
        const QuizCsvQuestion::Texts question = read.texts();
        const QByteArrayList &categoryNames = question.categoryNames;
        const QByteArray wantedName =
            knownLanguage ? categoryNames.value(languageIndex) : categoryNames.join('\x1f');
        qint64 categoryId = categories.value(wantedName, 0);
        if (categoryId == 0) {
            categoryId = database.addCategory();
            for (int language = 0; language < categoryNames.size(); ++language)
                database.setCategoryText(language + 1, categoryId, categoryNames.at(language));
            categories.insert(wantedName, categoryId);
        }

        const qint64 questionId = database.addQuestion(categoryId);
        const QByteArrayList &questionTexts = question.questionTexts;
        for (int language = 0; language < questionTexts.size(); ++language)
            database.setQuestionText(language + 1, questionId, questionTexts.at(language));
        for (int answer = 0; answer < QuizCsvQuestion::answerCount; ++answer) {
            const qint64 answerId = database.addAnswer();
            const QByteArrayList &answerTexts = question.answerTexts.at(answer);
            const QByteArrayList &explanations = question.explanations.at(answer);
            for (int language = 0; language < answerTexts.size(); ++language)
                database.setAnswerText(language + 1, answerId, answerTexts.at(language),
                                       explanations.at(language));
            database.setQuestionAnswer(answerId, questionId, question.rightAnswers.at(answer));
        }
    }
    return database.finishWrites();
}
