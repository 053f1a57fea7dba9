// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Controller's database slots: the one way the screens reach the bank. Most pass a call on as it is;
// the setters of one language fix its id, and a few store several things together.
#include "common/widgets/dialogs.h"
#include "quiz/core/practiceorder.h"
#include "quiz/core/questiondeletion.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizcsvwriter.h"
#include "quiz/core/quizresponses.h"
#include "quiz/screens/controller.h"

// Writing several rows at once

void Controller::beginWrites()
{
    database.beginWrites();
}

QString Controller::finishWrites()
{
    return database.finishWrites();
}

QString Controller::importQuestions(QList<QuizCsvQuestion> questions)
{
    // The leading :: is required: inside this member the plain name finds the member itself, which
    // takes one argument, and hides the free function that does the work.
    return ::importQuestions(database, questions);
}

QString Controller::exportQuestions(QString fileName, QStringList *leftOut)
{
    // The list behind leftOut stays the caller's; the pointer is null when the caller named none,
    // and it is handed on unchecked.
    return QuizCsvWriter::exportAll(fileName, database, leftOut);
}

// Results

QString Controller::keepResults(const QList<AnsweredQuestion> &questions)
{
    // Both keepAnsweredQuestions() and keepCancelledQuiz() come through here. The language is
    // taken from getCurrentLanguageId() and not from the database, so a choice that could not be
    // stored still counts: with Estonian held in memory the results are kept under 3, whatever the
    // bank has as its language. The time is that of this call, not the start of the quiz.
    return QuizResponses::keep(database.statements(), questions, getCurrentLanguageId(), Learner::current(),
                               QDateTime::currentDateTime());
}

QString Controller::forgetMyResults()
{
    // Only the bank is addressed: the quiz last finished stays in memory, so its review and a
    // repeat of its wrong answers still work afterwards.
    return QuizResponses::forget(database.statements(), Learner::current());
}

QList<qint64> Controller::inPracticeOrder(const QList<qint64> &candidates)
{
    // The learner's past answers are asked for anew on every call and handed to the ordering
    // together with the candidates; the Controller keeps no copy that could fall behind.
    return PracticeOrder::order(candidates,
                                LearnerHistory::answers(database.statements(), Learner::current()));
}

QList<LearnerHistory::PastQuiz> Controller::myQuizzes(int limit)
{
    return LearnerHistory::quizzes(database.statements(), Learner::current(), limit);
}

QHash<qint64, LearnerHistory::Share> Controller::myCategoryShares(const QList<qint64> &categoryIds)
{
    return LearnerHistory::categoryShares(database.statements(), Learner::current(), categoryIds);
}

// Settings

void Controller::setNumberOfQuestions(int qNumber)
{
    database.setNumberOfQuestions(qNumber);
}

int Controller::getNumberOfQuestions()
{
    // After a failed save the three getters answer from one held set, so number, time and
    // categories always belong to the same choice. If the bank has 10 and the user chose 20 but
    // the write failed, this returns 20 until a later saveQuizSettings() succeeds.
    return unstoredSettings ? unstoredSettings->numberOfQuestions : database.getNumberOfQuestions();
}

void Controller::setTimePerQuestion(int time)
{
    database.setTimePerQuestion(time);
}

int Controller::getTimePerQuestion()
{
    return unstoredSettings ? unstoredSettings->timePerQuestion : database.getTimePerQuestion();
}

void Controller::setCurrentCategoryIds(QList<qint64> categoryIds)
{
    database.setCurrentCategoryIds(categoryIds);
}

QList<qint64> Controller::getCurrentCategoryIds()
{
    return unstoredSettings ? unstoredSettings->categoryIds : database.getCurrentCategoryIds();
}

// While settings are held in memory the comparison with the bank is skipped. Say the bank has 10,
// a choice of 20 failed, and the user now goes back to 10: the values match the bank, yet the
// write must run, since its success is what drops the held 20. Category lists are compared in
// order, so 1, 2 against 2, 1 counts as a change.
void Controller::saveQuizSettings(int numberOfQuestion, int timePerQuestion, QList<qint64> currentCategoryIds)
{
    // Settings as they are stored are not written again: such a start commits nothing, so the window
    // waits for no disk and an editor open on the bank has nothing to read anew.
    if (!unstoredSettings && database.getNumberOfQuestions() == numberOfQuestion &&
        database.getTimePerQuestion() == timePerQuestion &&
        database.getCurrentCategoryIds() == currentCategoryIds)
        return;
    // Stored together or not at all; a quiz never runs with other settings than the ones just chosen.
    database.beginWrites();
    // None of the three setters has its outcome checked here; a failure is learnt from
    // finishWrites() alone, so a further setting belongs between the same two calls.
    database.setNumberOfQuestions(numberOfQuestion);
    database.setTimePerQuestion(timePerQuestion);
    database.setCurrentCategoryIds(currentCategoryIds);
    const QString failure = database.finishWrites();
    if (failure.isEmpty()) {
        // From here on the getters read the bank again, which now has these same values.
        unstoredSettings.reset();
        return;
    }
    // Held before the warning appears, so the getters already give the new choice while the
    // message is on display.
    unstoredSettings = ChosenSettings{numberOfQuestion, timePerQuestion, currentCategoryIds};
    Dialogs::warning(
        this, tr("Quiz settings"),
        tr("The quiz settings could not be stored; they are used until the program ends. %1").arg(failure));
}

// Categories

QList<qint64> Controller::getAllCategoryIds()
{
    return database.getAllCategoryIds();
}

QList<QPair<qint64, QString>> Controller::getCategoryNames()
{
    return database.getCategoryNames();
}

QString Controller::getCategoryNameAt(qint64 id)
{
    return database.getCategoryNameAt(id);
}

QStringList Controller::getCategoryNamesAt(qint64 categoryId)
{
    return database.getCategoryNamesAt(categoryId);
}

QString Controller::getCategoryNameForQuestionId(qint64 questionId)
{
    return database.getCategoryNameForQuestionId(questionId);
}

qint64 Controller::getCategoryIdForQuestionId(qint64 questionId)
{
    return database.getCategoryIdForQuestionId(questionId);
}

qint64 Controller::addCategory()
{
    return database.addCategory();
}

void Controller::setDECategoryText(qint64 categoryId, QString DECategoryText)
{
    // The ids come from LanguageId, the same values changeLanguage() stores as the current
    // language. Renumbering an enumerator would therefore part the texts already stored from the
    // language they were written for.
    database.setCategoryText(German, categoryId, DECategoryText.toUtf8());
}

void Controller::setENCategoryText(qint64 categoryId, QString ENCategoryText)
{
    database.setCategoryText(English, categoryId, ENCategoryText.toUtf8());
}

void Controller::setEECategoryText(qint64 categoryId, QString EECategoryText)
{
    database.setCategoryText(Estonian, categoryId, EECategoryText.toUtf8());
}

// Questions

QList<qint64> Controller::getAllQuestionIds()
{
    return database.getAllQuestionIds();
}

QList<qint64> Controller::getQuestionIdsToCategoryIds(QList<qint64> categoryIds)
{
    return database.getQuestionIdsToCategoryIds(categoryIds);
}

bool Controller::anyQuestionIn(const QList<qint64> &categoryIds)
{
    return database.anyQuestionIn(categoryIds);
}

bool Controller::isAskable(qint64 questionId)
{
    return database.isAskable(questionId);
}

DatabaseLumoraApp::QuestionEntries Controller::getQuestionEntries()
{
    return database.getQuestionEntries();
}

QString Controller::getQuestionTextAt(qint64 questionId)
{
    return database.getQuestionTextAt(questionId);
}

QStringList Controller::getQuestionTextsAt(qint64 questionId)
{
    return database.getQuestionTextsAt(questionId);
}

qint64 Controller::addQuestion(qint64 categoryId)
{
    // The category is fixed when the question is made: the Controller offers no call to change it
    // later.
    return database.addQuestion(categoryId);
}

void Controller::setDEQuestionText(qint64 questionId, QString DEQuestionText)
{
    database.setQuestionText(German, questionId, DEQuestionText.toUtf8());
}

void Controller::setENQuestionText(qint64 questionId, QString ENQuestionText)
{
    database.setQuestionText(English, questionId, ENQuestionText.toUtf8());
}

void Controller::setEEQuestionText(qint64 questionId, QString EEQuestionText)
{
    database.setQuestionText(Estonian, questionId, EEQuestionText.toUtf8());
}

void Controller::setQuestionAnswer(qint64 answerId, qint64 questionId, int isAnswerTrue)
{
    // Any value but 0 marks the answer as right, so 1, 2 and -1 all become true. The answer id
    // comes first; both ids are qint64, so the compiler would not notice a swap.
    database.setQuestionAnswer(answerId, questionId, isAnswerTrue != 0);
}

QString Controller::deleteQuestionsAndAnswers(const QList<qint64> &questionIds)
{
    // No group of writes is opened here: deleting all or nothing is left to deleteQuestions().
    return deleteQuestions(database, questionIds);
}

// Answers

QStringList Controller::getTrueAnswerTextsToQuestionId(qint64 questionId)
{
    return database.getTrueAnswerTextsToQuestionId(questionId);
}

QList<qint64> Controller::getTrueAnswerIdsToQuestionId(qint64 questionId)
{
    return database.getTrueAnswerIdsToQuestionId(questionId);
}

QStringList Controller::getFalseAnswerTextsToQuestionId(qint64 questionId)
{
    return database.getFalseAnswerTextsToQuestionId(questionId);
}

QList<qint64> Controller::getFalseAnswerIdsToQuestionId(qint64 questionId)
{
    return database.getFalseAnswerIdsToQuestionId(questionId);
}

QStringList Controller::getAnswerTextsAt(qint64 answerId)
{
    return database.getAnswerTextsAt(answerId);
}

QString Controller::getExplanationTextToAnswerId(qint64 answerId)
{
    return database.getExplanationTextToAnswerId(answerId);
}

QStringList Controller::getExplanationTextsToAnswerId(qint64 answerId)
{
    return database.getExplanationTextsToAnswerId(answerId);
}

qint64 Controller::addAnswer()
{
    // An answer is made without a question; setQuestionAnswer() is what ties the two and says
    // whether the answer is right.
    return database.addAnswer();
}

void Controller::setDEAnswerText(qint64 answerId, QString DEAnswerText, QString DEExplanationText)
{
    // Answer and explanation travel in one call, so a caller changing one of them must pass the
    // other as well. Both have the same type, which makes their order easy to mistake.
    database.setAnswerText(German, answerId, DEAnswerText.toUtf8(), DEExplanationText.toUtf8());
}

void Controller::setENAnswerText(qint64 answerId, QString ENAnswerText, QString ENExplanationText)
{
    database.setAnswerText(English, answerId, ENAnswerText.toUtf8(), ENExplanationText.toUtf8());
}

void Controller::setEEAnswerText(qint64 answerId, QString EEAnswerText, QString EEExplanationText)
{
    database.setAnswerText(Estonian, answerId, EEAnswerText.toUtf8(), EEExplanationText.toUtf8());
}
