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

QuestionImport::QuestionImport(DatabaseLumoraApp &database) : m_database(database)
{
    m_problem = QuizBankChecks::bankProblem(database.statements());
    if (!m_problem.isEmpty())
        return;
    database.beginWrites();
    const qint64 langId = database.getCurrentLangId();
    // With a stored language other than the three, no stored name can be compared: the file's categories
    // are created anew, one for each distinct set of names.
    m_knownLanguage = langId >= 1 && langId <= 3;
    m_languageIndex = m_knownLanguage ? int(langId - 1) : 0;
    if (m_knownLanguage)
        m_categories = categoriesByName(database);
}

void QuestionImport::add(const QuizCsvQuestion::Texts &question)
{
    const QByteArrayList &categoryNames = question.categoryNames;
    const QByteArray wantedName =
        m_knownLanguage ? categoryNames.value(m_languageIndex) : categoryNames.join('\x1f');
    qint64 categoryId = m_categories.value(wantedName, 0);
    if (categoryId == 0) {
        categoryId = m_database.addCategory();
        for (int language = 0; language < categoryNames.size(); ++language)
            m_database.setCategoryText(language + 1, categoryId, categoryNames.at(language));
        // The name is kept beyond the piece of the file it is a view of.
        m_categories.insert(QByteArray(wantedName.constData(), wantedName.size()), categoryId);
    }

    const qint64 questionId = m_database.addQuestion(categoryId);
    const QByteArrayList &questionTexts = question.questionTexts;
    for (int language = 0; language < questionTexts.size(); ++language)
        m_database.setQuestionText(language + 1, questionId, questionTexts.at(language));
    for (int answer = 0; answer < QuizCsvQuestion::answerCount; ++answer) {
        const qint64 answerId = m_database.addAnswer();
        const QByteArrayList &answerTexts = question.answerTexts.at(answer);
        const QByteArrayList &explanations = question.explanations.at(answer);
        for (int language = 0; language < answerTexts.size(); ++language)
            m_database.setAnswerText(language + 1, answerId, answerTexts.at(language),
                                     explanations.at(language));
        m_database.setQuestionAnswer(answerId, questionId, question.rightAnswers.at(answer));
    }
}

QString QuestionImport::finish()
{
    return m_problem.isEmpty() ? m_database.finishWrites() : m_problem;
}

void QuestionImport::abandon()
{
    if (m_problem.isEmpty())
        m_database.abandonWrites();
}

QString importQuestions(DatabaseLumoraApp &database, const QList<QuizCsvQuestion> &questions)
{
    QuestionImport import(database);
    if (!import.problem().isEmpty())
        return import.problem();
    for (const QuizCsvQuestion &question : questions)
        import.add(question.texts());
    return import.finish();
}
