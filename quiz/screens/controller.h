// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/answeredquestion.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/learnerhistory.h"
#include "quiz/core/quizcsvreader.h"
#include "ui_controller.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class AddQuestion;
class CancelWindow;
class PasswordCheck;
class AddQuestionsPerFile;
class DeleteQuestion;
class ManageQuestionsMenu;
class Menu;
class Quiz;
class QuizEvaluation;
class QuizSettings;

// The main window and the hub of the quiz application: the only place that switches screens and the
// interface language, and the facade through which every screen reaches the database.
class Controller : public QWidget
{
    Q_OBJECT
public:
    explicit Controller(QWidget *parent = nullptr);
    ~Controller() override;

    // The questions a repeat of the wrong answers asks, and the time per question of the quiz they
    // came from (0: no limit).
    struct RepeatPlan
    {
        QList<qint64> questionIds;
        int secondsPerQuestion;
    };
    // The plan the next quiz follows instead of the stored settings, once; none for an ordinary quiz.
    std::optional<RepeatPlan> takeRepeatPlan();
    // The questions of the quiz just finished, for its review and a repeat, and kept in the bank as
    // this learner's results; the evaluation says when they could not be kept.
    void keepAnsweredQuestions(const QList<AnsweredQuestion> &questions, int secondsPerQuestion);
    // The questions answered before the quiz was cancelled, kept in the bank; says when they could not be.
    void keepCancelledQuiz(const QList<AnsweredQuestion> &questions);
    const QList<AnsweredQuestion> &getAnsweredQuestions() const { return finished.questions; }

signals:
    void quizQuitted();

public slots:
    void showMenu();
    void showQuizSettings();
    void showMyResults();
    void showQuiz();
    // The third value is the total answering time in seconds; the evaluation derives the average. The
    // questions asked are counted; dropped ones were deleted while the quiz ran.
    void showQuizEvaluation(int numberOfTrueAnsweredQuestions, int numberOfQuestions,
                            int averageTimePerQuestion, int droppedQuestions = 0);
    void showQuizReview();
    // Back from the review to the evaluation of the same quiz.
    void showLastQuizEvaluation();
    // A new quiz of the questions answered wrongly or too late, answers shuffled again.
    void repeatWrongAnswers();
    void showQuizCancelWindow();
    void showManageQuestionsMenu();
    void showAddQuestion();
    void showAddQuestionsPerFile();
    void showDeleteQuestion();
    void showPasswordCheck();
    void showDatabaseEditor();
    // Says once, after the window is shown, when the file is no regular file, cannot serve as the bank,
    // stores a language it does not have, or cannot be written.
    void reportBankProblems();

    qint64 getCurrentLanguageId();
    void changeLanguageToDE();
    void changeLanguageToEN();
    void changeLanguageToEE();
    void switchLanguage();

    // Writes between these two calls are stored together or not at all; finishWrites() returns
    // SQLite's message when nothing was stored.
    void beginWrites();
    QString finishWrites();
    // Both return why nothing was written, or an empty text.
    QString importQuestions(QList<QuizCsvQuestion> questions);
    QString exportQuestions(QString fileName, QStringList *leftOut = nullptr);

    void setNumberOfQuestions(int qNumber);
    int getNumberOfQuestions();
    void setTimePerQuestion(int time);
    int getTimePerQuestion();
    void setCurrentCategoryIds(QList<qint64> categoryIds);
    QList<qint64> getCurrentCategoryIds();
    void saveQuizSettings(int numberOfQuestion, int timePerQuestion, QList<qint64> currentCategoryIds);

    QList<qint64> getAllCategoryIds();
    QList<QPair<qint64, QString>> getCategoryNames();
    QString getCategoryNameAt(qint64 id);
    QStringList getCategoryNamesAt(qint64 categoryId);
    QString getCategoryNameForQuestionId(qint64 questionId);
    qint64 getCategoryIdForQuestionId(qint64 questionId);
    qint64 addCategory();
    void setDECategoryText(qint64 categoryId, QString DECategoryText);
    void setENCategoryText(qint64 categoryId, QString ENCategoryText);
    void setEECategoryText(qint64 categoryId, QString EECategoryText);

    QList<qint64> getAllQuestionIds();
    QList<qint64> getQuestionIdsToCategoryIds(QList<qint64> categoryIds);
    bool anyQuestionIn(const QList<qint64> &categoryIds);
    bool isAskable(qint64 questionId);
    DatabaseLumoraApp::QuestionEntries getQuestionEntries();
    QString getQuestionTextAt(qint64 questionId);
    QStringList getQuestionTextsAt(qint64 questionId);
    qint64 addQuestion(qint64 categoryId);
    void setDEQuestionText(qint64 questionId, QString DEQuestionText);
    void setENQuestionText(qint64 questionId, QString ENQuestionText);
    void setEEQuestionText(qint64 questionId, QString EEQuestionText);
    void setQuestionAnswer(qint64 answerId, qint64 questionId, int isAnswerTrue);
    // Keeps the questions asked as this learner's results, in the current language; returns why they
    // could not be kept, or an empty text.
    QString keepResults(const QList<AnsweredQuestion> &questions);
    // Deletes every result of this machine's learner; returns why not, or an empty text.
    QString forgetMyResults();
    // The candidates as "Practise weak questions" offers them to this machine's learner.
    QList<qint64> inPracticeOrder(const QList<qint64> &candidates);
    // This machine's learner's latest quizzes, oldest first (0: all), and their share right by category.
    QList<LearnerHistory::PastQuiz> myQuizzes(int limit = 0);
    QHash<qint64, LearnerHistory::Share> myCategoryShares(const QList<qint64> &categoryIds);
    // Deletes the questions together, or none of them: returns SQLite's message when nothing was deleted.
    QString deleteQuestionsAndAnswers(const QList<qint64> &questionIds);

    QStringList getTrueAnswerTextsToQuestionId(qint64 questionId);
    QList<qint64> getTrueAnswerIdsToQuestionId(qint64 questionId);
    QStringList getFalseAnswerTextsToQuestionId(qint64 questionId);
    QList<qint64> getFalseAnswerIdsToQuestionId(qint64 questionId);
    QStringList getAnswerTextsAt(qint64 answerId);
    QString getExplanationTextToAnswerId(qint64 answerId);
    QStringList getExplanationTextsToAnswerId(qint64 answerId);
    qint64 addAnswer();
    void setDEAnswerText(qint64 answerId, QString DEAnswerText, QString DEExplanationText);
    void setENAnswerText(qint64 answerId, QString ENAnswerText, QString ENExplanationText);
    void setEEAnswerText(qint64 answerId, QString EEAnswerText, QString EEExplanationText);

private:
    enum LanguageId
    {
        German = 1,
        English = 2,
        Estonian = 3
    };

    // Builds the screen (and prepares it, if asked) in place of the one on display, titled and in the
    // stored language; null, and nothing changed, while a dialog runs.
    template <class Screen>
    Screen *showScreen(const char *title, const std::function<void(Screen *)> &prepare = {});
    void changeLanguage(const QString &countryCode, qint64 langId);
    // False, after saying so, when the file cannot serve as the bank.
    bool bankAvailable();
    // Says that a read of the bank failed, and leaves a screen that would show what was not read.
    void reportReadFailure();
    // Return presses the focused button, and Tab stops only where something can be done.
    static void prepareForKeyboard(QWidget *widget);
    // Shows a small window of its own centred over the main window.
    void showCentred(QWidget *window);

    Ui::Controller ui;
    Menu *menu = nullptr;
    QuizSettings *quizSettings = nullptr;
    Quiz *quiz = nullptr;
    QuizEvaluation *quizEvaluation = nullptr;
    ManageQuestionsMenu *manageQuestionsMenu = nullptr;
    AddQuestion *addQuestionScreen = nullptr;
    AddQuestionsPerFile *addQuestionsPerFile = nullptr;
    DeleteQuestion *deleteQuestion = nullptr;
    // At most one of each; both belong to the screen on display and close when it is replaced.
    QPointer<CancelWindow> cancelWindow;
    QPointer<PasswordCheck> passwordGate;
    // What the user chose where it could not be stored: used until the program ends.
    struct ChosenSettings
    {
        int numberOfQuestions;
        int timePerQuestion;
        QList<qint64> categoryIds;
    };
    std::optional<ChosenSettings> unstoredSettings;
    std::optional<std::pair<QString, int>> unstoredLanguage; // country code and language id
    // The quiz last finished: its evaluation figures and its questions.
    struct FinishedQuiz
    {
        int rightAnswers = 0;
        int numberOfQuestions = 0;
        int usedSeconds = 0;
        int droppedQuestions = 0;
        int secondsPerQuestion = 0;
        QList<AnsweredQuestion> questions;
        QString keepFailure; // why its results are not in the bank
    };
    FinishedQuiz finished;
    std::optional<RepeatPlan> repeatPlan;
    QTranslator translator;
    QTranslator qtTranslator; // Qt's own texts
    DatabaseLumoraApp database;
    // Counts screen switches, so that a screen which asked for another one while it was being
    // built is not installed over that one.
    int screenSwitches = 0;
};
