#include "quiz/core/questionimport.h"

#include "quiz/core/databaselumoraapp.h"

#include <QHash>

namespace {

// Category ids by their name in the current language; the lowest id wins, as a scan in id order would.
QHash<QString, qint64> categoriesByName(const DatabaseLumoraApp &database)
{
    QHash<QString, qint64> categories;
    for (qint64 categoryId : database.getAllCategoryIds()) {
        const QString name = database.getCategoryNameAt(categoryId);
        if (!categories.contains(name))
            categories.insert(name, categoryId);
    }
    return categories;
}

} // namespace

QString importQuestions(DatabaseLumoraApp &database, const QList<QuizCsvQuestion> &questions)
{
    if (const QString problem = database.bankProblem(); !problem.isEmpty())
        return problem;
    database.beginWrites();
    const qint64 langId = database.getCurrentLangId();
    // With a stored language other than the three, no stored name can be compared: the file's categories
    // are created anew, one for each distinct set of names.
    const bool knownLanguage = langId >= 1 && langId <= 3;
    const int languageIndex = knownLanguage ? int(langId - 1) : 0;
    QHash<QString, qint64> categories = knownLanguage ? categoriesByName(database) : QHash<QString, qint64>();
    for (const QuizCsvQuestion &read : questions) {
        const QuizCsvQuestion::Texts question = read.texts();
        const QStringList &categoryNames = question.categoryNames;
        const QString wantedName =
            knownLanguage ? categoryNames.value(languageIndex) : categoryNames.join(QChar(0x1f));
        qint64 categoryId = categories.value(wantedName, 0);
        if (categoryId == 0) {
            categoryId = database.addCategory();
            for (int language = 0; language < categoryNames.size(); ++language)
                database.setCategoryText(language + 1, categoryId, categoryNames.at(language));
            categories.insert(wantedName, categoryId);
        }

        const qint64 questionId = database.addQuestion(categoryId);
        const QStringList &questionTexts = question.questionTexts;
        for (int language = 0; language < questionTexts.size(); ++language)
            database.setQuestionText(language + 1, questionId, questionTexts.at(language));
        for (int answer = 0; answer < QuizCsvQuestion::answerCount; ++answer) {
            const qint64 answerId = database.addAnswer();
            const QStringList &answerTexts = question.answerTexts.at(answer);
            const QStringList &explanations = question.explanations.at(answer);
            for (int language = 0; language < answerTexts.size(); ++language)
                database.setAnswerText(language + 1, answerId, answerTexts.at(language),
                                       explanations.at(language));
            database.setQuestionAnswer(answerId, questionId, question.rightAnswers.at(answer));
        }
    }
    return database.finishWrites();
}
