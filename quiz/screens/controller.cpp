// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/controller.h"

#include "common/widgets/dialogs.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankchecks.h"
#include "quiz/screens/addquestion.h"
#include "quiz/screens/addquestionsperfile.h"
#include "quiz/screens/cancelwindow.h"
#include "quiz/screens/deletequestion.h"
#include "quiz/screens/managequestionsmenu.h"
#include "quiz/screens/menu.h"
#include "quiz/screens/myresults.h"
#include "quiz/screens/passwordcheck.h"
#include "quiz/screens/quiz.h"
#include "quiz/screens/quizevaluation.h"
#include "quiz/screens/quizreview.h"
#include "quiz/screens/quizsettings.h"
#include "quiz/widgets/lockwaitline.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>

Controller::Controller(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    auto *lockWait = new LockWaitLine(this);
    ui.verticalLayout->addWidget(lockWait);
    database.statements().setLockWaitHandler([lockWait](bool waiting) { lockWait->setWaiting(waiting); });
    // Said once control is back in the event loop, not in the middle of building a screen.
    database.statements().setReadFailureHandler(
        [this] { QMetaObject::invokeMethod(this, &Controller::reportReadFailure, Qt::QueuedConnection); });
    // The stored language from the first title on.
    switchLanguage();
    showMenu();
}

Controller::~Controller()
{
    // Screens may hold reads of the database: they go before it does.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

// Screen switching

template <class Screen>
Screen *Controller::showScreen(const char *title, const std::function<void(Screen *)> &prepare)
{
    // A dialog running over the window returns into the screen on display (or into a window it belongs
    // to): nothing may replace it before the dialog ends, even when a button behind it is pressed.
    if (Dialogs::isRunning())
        return nullptr;
    // Translated before the translator is switched: the title lags one screen behind a language change.
    setWindowTitle(tr(title));
    switchLanguage();
    const int switchNumber = ++screenSwitches;
    auto *screen = new Screen(this);
    prepareForKeyboard(screen);
    if (prepare)
        prepare(screen);
    if (switchNumber != screenSwitches) {
        // The screen switched away while it was being built; what it switched to stays on display.
        screen->deleteLater();
        return screen;
    }
    // A cancel window or password gate answers for the screen it was opened over, never for this one.
    if (cancelWindow)
        cancelWindow->close();
    if (passwordGate)
        passwordGate->close();
    QWidget *start = screen->focusWidget();
    QWidget *previous = ui.verticalLayout->itemAt(0)->widget();
    delete ui.verticalLayout->replaceWidget(previous, screen, Qt::FindChildrenRecursively);
    // The layout would show the new child only once events are processed; show it at once.
    screen->show();
    // The previous screen may be the sender of the signal that led here: it goes once control is back
    // in the event loop.
    previous->hide();
    previous->deleteLater();
    // Hiding the previous screen moves the focus on along the chain, away from where the screen chose
    // to start the keyboard.
    if (start)
        start->setFocus();
    return screen;
}

void Controller::showMenu()
{
    if (auto *shown = showScreen<Menu>(QT_TR_NOOP("Menu")))
        menu = shown;
}

bool Controller::bankAvailable()
{
    // Composed when said, so that it speaks the language chosen since the start.
    const QString problem = QuizBankChecks::bankProblem(database.statements());
    if (problem.isEmpty())
        return true;
    Dialogs::warning(this, tr("Question bank"),
                     tr("The question bank is unavailable.") + QLatin1Char(' ') + problem);
    return false;
}

void Controller::reportBankProblems()
{
    if (const QString problem = databaseFileProblem(); !problem.isEmpty())
        Dialogs::warning(this, tr("Question bank"), problem);
    if (const QString problem = QuizBankChecks::bankProblem(database.statements()); !problem.isEmpty()) {
        Dialogs::warning(this, tr("Question bank"), problem);
        return;
    }
    if (const QString problem =
            QuizBankChecks::languageProblem(database.statements(), database.getCurrentLangId());
        !problem.isEmpty())
        Dialogs::warning(this, tr("Question bank"), problem);
    if (const QString note = QuizBankChecks::foreignCodeNote(database.statements()); !note.isEmpty())
        Dialogs::warning(this, tr("Question bank"), note);
    const QString readOnly = QuizBankChecks::writeProblem(database.statements());
    if (!readOnly.isEmpty()) {
        Dialogs::warning(this, tr("Question bank"),
                         tr("Changes cannot be stored in %1.").arg(QuizBankChecks::shownPath()) +
                             QLatin1Char(' ') + readOnly);
    }
    reportReadFailure();
}

void Controller::reportReadFailure()
{
    const QString failure = database.statements().takeReadFailure();
    // A bank that cannot be used at all was said to be so at the start, and is again where it is needed.
    if (failure.isEmpty() || !QuizBankChecks::bankProblem(database.statements()).isEmpty())
        return;
    Dialogs::warning(this, tr("Question bank"),
                     tr("The question bank %1 cannot be read, so what was asked for cannot be shown.")
                             .arg(QuizBankChecks::shownPath()) +
                         QLatin1Char(' ') + failure);
    // The menu needs nothing of the bank; any other screen would show what could not be read.
    if (!qobject_cast<Menu *>(ui.verticalLayout->itemAt(0)->widget()))
        showMenu();
}

void Controller::showQuizSettings()
{
    if (!bankAvailable())
        return;
    if (auto *shown = showScreen<QuizSettings>(QT_TR_NOOP("Quiz settings")))
        quizSettings = shown;
}

void Controller::showMyResults()
{
    if (bankAvailable())
        showScreen<MyResults>(QT_TR_NOOP("My results"));
}

void Controller::showQuiz()
{
    // A quiz with nothing to ask switches on to its evaluation while it is being built.
    if (auto *shown = showScreen<Quiz>(QT_TR_NOOP("Quiz")))
        quiz = shown;
}

void Controller::showQuizEvaluation(int numberOfTrueAnsweredQuestions, int numberOfQuestions,
                                    int averageTimePerQuestion, int droppedQuestions)
{
    finished.rightAnswers = numberOfTrueAnsweredQuestions;
    finished.numberOfQuestions = numberOfQuestions;
    finished.usedSeconds = averageTimePerQuestion;
    finished.droppedQuestions = droppedQuestions;
    if (auto *shown =
            showScreen<QuizEvaluation>(QT_TR_NOOP("Quiz Evaluation"), [&](QuizEvaluation *evaluation) {
                evaluation->setResults(numberOfTrueAnsweredQuestions, numberOfQuestions,
                                       averageTimePerQuestion, droppedQuestions, finished.keepFailure);
            }))
        quizEvaluation = shown;
}

void Controller::showLastQuizEvaluation()
{
    showQuizEvaluation(finished.rightAnswers, finished.numberOfQuestions, finished.usedSeconds,
                       finished.droppedQuestions);
}

void Controller::showQuizReview()
{
    showScreen<QuizReview>(QT_TR_NOOP("Review answers"),
                           [this](QuizReview *review) { review->setQuestions(finished.questions); });
}

void Controller::keepAnsweredQuestions(const QList<AnsweredQuestion> &questions, int secondsPerQuestion)
{
    finished.questions = questions;
    finished.secondsPerQuestion = secondsPerQuestion;
    finished.keepFailure = keepResults(questions);
}

void Controller::keepCancelledQuiz(const QList<AnsweredQuestion> &questions)
{
    if (const QString failure = keepResults(questions); !failure.isEmpty())
        Dialogs::warning(this, tr("Question bank"),
                         tr("The answers given could not be kept: %1").arg(failure));
}

void Controller::repeatWrongAnswers()
{
    RepeatPlan plan{{}, finished.secondsPerQuestion};
    for (const AnsweredQuestion &question : qAsConst(finished.questions)) {
        if (question.needsRepeat())
            plan.questionIds.append(question.questionId);
    }
    if (plan.questionIds.isEmpty())
        return;
    repeatPlan = plan;
    showQuiz();
}

std::optional<Controller::RepeatPlan> Controller::takeRepeatPlan()
{
    return std::exchange(repeatPlan, std::nullopt);
}

void Controller::prepareForKeyboard(QWidget *widget)
{
    // Return presses the focused button, as Space does, so that every screen works from the keyboard.
    for (QPushButton *button : widget->findChildren<QPushButton *>())
        button->setAutoDefault(true);
    // A scroll area is no stop of its own: Tab goes to what it shows.
    for (QScrollArea *area : widget->findChildren<QScrollArea *>())
        area->setFocusPolicy(Qt::NoFocus);
}

void Controller::showCentred(QWidget *window)
{
    prepareForKeyboard(window);
    window->setFont(font()); // a window of its own takes no font from the screens
    window->adjustSize();
    window->move(frameGeometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

void Controller::showQuizCancelWindow()
{
    if (cancelWindow) {
        showCentred(cancelWindow);
        return;
    }
    cancelWindow = new CancelWindow(tr("Do you want to cancel the quiz?") + QLatin1Char('\n') +
                                    tr("The questions answered so far are kept in your results."));
    connect(cancelWindow, &CancelWindow::clickedYes, this, &Controller::quizQuitted);
    connect(cancelWindow, &CancelWindow::clickedYes, this, &Controller::showMenu);
    showCentred(cancelWindow);
}

void Controller::showManageQuestionsMenu()
{
    if (auto *shown = showScreen<ManageQuestionsMenu>(QT_TR_NOOP("Manage questions")))
        manageQuestionsMenu = shown;
}

void Controller::showAddQuestion()
{
    if (auto *shown = showScreen<AddQuestion>(QT_TR_NOOP("Add questions")))
        addQuestionScreen = shown;
}

void Controller::showAddQuestionsPerFile()
{
    if (auto *shown = showScreen<AddQuestionsPerFile>(QT_TR_NOOP("Add questions per CSV-file")))
        addQuestionsPerFile = shown;
}

void Controller::showDeleteQuestion()
{
    if (auto *shown = showScreen<DeleteQuestion>(QT_TR_NOOP("Delete questions")))
        deleteQuestion = shown;
}

void Controller::showPasswordCheck()
{
    if (!bankAvailable())
        return;
    if (!passwordGate) {
        passwordGate = new PasswordCheck;
        connect(passwordGate, &PasswordCheck::enteredRightPassword, this,
                &Controller::showManageQuestionsMenu);
    }
    showCentred(passwordGate);
}

// Languages

void Controller::switchLanguage()
{
    QApplication::removeTranslator(&translator);
    QApplication::removeTranslator(&qtTranslator);
    const QString code =
        (unstoredLanguage ? unstoredLanguage->first : database.getCurrentCountryCode()).toLower();
    // A failed load leaves the translator empty, so every text shows in its English source form.
    static_cast<void>(translator.load(QStringLiteral(":/Languages/text_") + code + QStringLiteral(".qm"),
                                      QStringLiteral(".")));
    // Qt's own dialogs and buttons speak the same language: Qt's catalogue where it ships one, the
    // program's own for Estonian.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtTexts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtTexts = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (!qtTranslator.load(QStringLiteral("qtbase_") + code, qtTexts))
        static_cast<void>(
            qtTranslator.load(QStringLiteral(":/Languages/qtbase_") + code + QStringLiteral(".qm")));
    QApplication::installTranslator(&qtTranslator);
    QApplication::installTranslator(&translator);
}

qint64 Controller::getCurrentLanguageId()
{
    return unstoredLanguage ? unstoredLanguage->second : database.getCurrentLangId();
}

void Controller::changeLanguage(const QString &countryCode, qint64 langId)
{
    if (Dialogs::isRunning())
        return;
    database.beginWrites();
    database.setCurrentCountryCode(countryCode);
    database.setCurrentLangId(langId);
    const QString failure = database.finishWrites();
    if (failure.isEmpty())
        unstoredLanguage.reset();
    else
        unstoredLanguage = std::make_pair(countryCode, langId);
    showMenu();
    if (!failure.isEmpty())
        Dialogs::warning(
            this, tr("Language"),
            tr("The language could not be stored; it is used until the program ends. %1").arg(failure));
}

void Controller::changeLanguageToDE()
{
    changeLanguage(QStringLiteral("DE"), German);
}

void Controller::changeLanguageToEN()
{
    changeLanguage(QStringLiteral("EN"), English);
}

void Controller::changeLanguageToEE()
{
    changeLanguage(QStringLiteral("EE"), Estonian);
}

// The editor runs as a program of its own, from beside this one or from the PATH. Never from the working
// directory: whoever can write there would choose what runs.
void Controller::showDatabaseEditor()
{
    const QString name = QStringLiteral("quillstone");
    QString program = QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
    if (program.isEmpty()) {
        program = QStandardPaths::findExecutable(name);
        if (QFileInfo(program).canonicalPath() == QDir::current().canonicalPath())
            program.clear(); // a PATH naming "." or an empty entry
    }
    if (!program.isEmpty() &&
        QProcess::startDetached(program, {QuizBankChecks::shownPath()}, QDir::currentPath()))
        return;
    Dialogs::warning(this, tr("Database editor"),
                     tr("The database editor could not be started. The program \"quillstone\" must stand "
                        "beside this program or on the PATH."));
}
