// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizrandom.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/cancelwindow.h"
#include "quiz/screens/menu.h"
#include "quiz/screens/quiz.h"
#include "quiz/screens/quizevaluation.h"
#include "quiz/screens/quizreview.h"
#include "quiz/screens/quizsettings.h"
#include "quiz/widgets/answerexplanationwidget.h"
#include "quiz/widgets/checkbox.h"
#include "quiz/widgets/checklistmodel.h"
#include "quiz/widgets/checklistview.h"
#include "quiz/widgets/countdown.h"
#include "quiz/widgets/questionanswerwidget.h"
#include "quiz/widgets/settingform.h"
#include "tests/quiz/manualtime.h"
#include "tests/quiz/questionbank.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/quiz/quizreplies.h"
#include "tests/support/dialogscript.h"
#include "tests/support/guitest.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

#include <memory>

using namespace GuiTest;

// Runs quizzes end to end through the screens of one controller window. A typical test adds a
// category and questions, stores the settings, shows a screen, clicks buttons by object name and
// reads the labels back. That order matters, since a screen is filled from what is stored when it
// is shown. After each step that changes the screen, onDisplay() fetches the new one. The fixture
// is rebuilt for each test, while the random numbers are shared by the whole process, so tests of
// the draw seed them first.
class TestQuizRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<QuizWindowFixture> fixture;
    // Points into the fixture and owns nothing. It may be used from init() until cleanup(), which
    // destroys the object behind it.
    Controller *controller = nullptr;

private slots:
    // Qt Test calls this once, before the first test, so what it sets holds for the whole run.
    void initTestCase()
    {
        initQuizResources();
        // With a fixed time seed, the order of questions and answers is the same in each run, so a
        // failure can be repeated.
        QuizRandom::fixTimeSeed(20261215);
    }

    // Qt Test calls this before each test function and again before each row of its data, so rows
    // do not see each other's questions or settings.
    void init()
    {
        // cleanup() has emptied the pointer by now, even after a failed test, so the old fixture
        // and the new one do not exist side by side.
        fixture = std::make_unique<QuizWindowFixture>();
        controller = &fixture->controller;
    }

    void cleanup()
    {
        // The fixture goes first and takes its controller with it. What the check below still
        // finds is then a window that a test left behind.
        fixture.reset();
        VERIFY_NO_WINDOW_LEFT();
    }

    // An n of 0 asks for all candidates. Otherwise the smaller of the two numbers is drawn: 10
    // candidates with 3 asked give 3, and 2 candidates with 5 asked give 2.
    void drawing_data()
    {
        QTest::addColumn<int>("candidates");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("drawn");
        QTest::newRow("10 candidates, 3 asked") << 10 << 3 << 3;
        QTest::newRow("2 candidates, 5 asked") << 2 << 5 << 2;
        QTest::newRow("2 candidates, all asked") << 2 << 0 << 2;
        QTest::newRow("no candidates") << 0 << 4 << 0;
    }

    // Checks the size of a draw, that it has no duplicates, that it stays within the candidates,
    // and that it can be repeated from the same seed.
    void drawing()
    {
        QFETCH(int, candidates);
        QFETCH(int, n);
        QFETCH(int, drawn);
        QList<qint64> ids;
        // The ids start at 100, so a draw that returned positions in the list instead of ids would
        // fail the contains() check below.
        for (int i = 0; i < candidates; ++i)
            ids.append(100 + i);
        QuizRandom::seed(99);
        const QList<qint64> questions = Quiz::drawQuestions(ids, n);
        QCOMPARE(questions.size(), drawn);
        // A set drops duplicates, so it has as many members as the list only if no question was
        // drawn twice.
        QCOMPARE(QSet<qint64>(questions.begin(), questions.end()).size(), drawn);
        for (qint64 id : questions)
            QVERIFY(ids.contains(id));
        // Seeding again puts the sequence back to its start. Without it the second draw would go
        // on where the first one stopped and could differ.
        QuizRandom::seed(99);
        QCOMPARE(Quiz::drawQuestions(ids, n), questions); // same seed, same draw
    }

    // A category chosen twice lists its questions twice; asking for more than there are must still end.
    void repeatedCandidatesAreDrawnOnce()
    {
        QuizRandom::seed(7);
        // The five entries hold three different ids. Five are asked for, so a draw that waited for
        // five different ones would not end.
        const QList<qint64> questions = Quiz::drawQuestions({5, 6, 5, 6, 7}, 5);
        QCOMPARE(QSet<int>(questions.begin(), questions.end()), (QSet<int>{5, 6, 7}));
        // The set compared above would hide a repeated id, so the length of the list is checked as
        // well.
        QCOMPARE(questions.size(), 3);
    }

    // Candidates that cannot be asked are passed over, and the draw still ends when all are taken.
    void candidatesThatCannotBeAskedAreNotDrawn()
    {
        // Stands in for the controller's check of a question and turns down id 3 alone.
        const auto askable = [](qint64 id) { return id != 3; };
        QuizRandom::seed(7);
        // A count of 0 asks for all, which here means the three that pass the filter and not the
        // four that are listed.
        const QList<qint64> all = Quiz::drawQuestions({1, 2, 3, 4}, 0, askable);
        QCOMPARE(QSet<qint64>(all.begin(), all.end()), (QSet<qint64>{1, 2, 4}));
        QCOMPARE(all.size(), 3);
        // One seed could miss id 3 by luck. Two of four questions drawn without the filter would
        // include it about half the time, so twenty seeds make such luck very unlikely.
        for (unsigned int seed = 0; seed < 20; ++seed) {
            QuizRandom::seed(seed);
            const QList<qint64> two = Quiz::drawQuestions({1, 2, 3, 4}, 2, askable);
            QCOMPARE(two.size(), 2);
            QVERIFY(!two.contains(3));
        }
    }

    // Guards against a generator that yields 15 bits and so stops at 32767, which would leave the
    // later questions of a large bank out of reach.
    void everyCandidateOfALargeBankCanBeDrawn()
    {
        QuizRandom::seed(1);
        int highest = 0;
        for (int i = 0; i < 5000; ++i) {
            const int value = QuizRandom::draw(40000);
            QVERIFY(value >= 0 && value < 40000);
            highest = qMax(highest, value);
        }
        // The values from 32768 to 39999 make up about 18 % of the range, so some 900 of the 5000
        // draws should land there. On failure the highest value seen is printed.
        QVERIFY2(highest >= 32768, qPrintable(QString::number(highest)));
        // Up to 32,768 the sequence is the classic one.
        QuizRandom::seed(1);
        // The loop has moved the sequence on, hence the new seed above. With seed 1 and this
        // bound, the first value has to be 41.
        QCOMPARE(QuizRandom::draw(32768), 41);
    }

    // The number shown is kept between 1 and 30, so a stored 0 appears as 1 and a stored 50 as 30.
    // A stored time of 0 means no limit and hides the time field.
    void settingsScreenShowsStoredValuesInRange_data()
    {
        QTest::addColumn<int>("storedNumber");
        QTest::addColumn<int>("storedTime");
        QTest::addColumn<int>("shownNumber");
        QTest::addColumn<bool>("timeShown");
        QTest::newRow("editor-made: 0 questions, no limit") << 0 << 0 << 1 << false;
        QTest::newRow("too many questions, 40 s") << 50 << 40 << 30 << true;
        QTest::newRow("template values") << 1 << 25 << 1 << true;
    }

    // Stores the values directly through the controller, which takes numbers that the screen
    // itself would not offer, and then reads what the screen makes of them.
    void settingsScreenShowsStoredValuesInRange()
    {
        QFETCH(int, storedNumber);
        QFETCH(int, storedTime);
        QFETCH(int, shownNumber);
        QFETCH(bool, timeShown);
        controller->saveQuizSettings(storedNumber, storedTime, {});
        controller->showQuizSettings();
        auto *settings = onDisplay<QuizSettings>(*controller);
        QVERIFY(settings);
        QCOMPARE(settings->findChild<SettingForm *>("sfQuestionNumber")->getValue(), shownNumber);
        auto *time = settings->findChild<SettingForm *>("sfTimePerQuestion");
        // isVisible() is true only when the parents are shown as well, so this needs the screen to
        // be on display and not merely built.
        QCOMPARE(time->isVisible(), timeShown);
        QCOMPARE(settings->findChild<QCheckBox *>("cbTime")->isChecked(), timeShown);
        // Without a limit the field is hidden, and its value says nothing about the stored 0.
        if (timeShown)
            QCOMPARE(time->getValue(), storedTime);
    }

    void settingsScreenStoresWhatItShows()
    {
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("Animals"));
        QuestionBank::addSimpleQuestions(*controller, categoryId, 2);
        // 50 lies above the 30 that the screen can show, so the stored and the shown number differ
        // until a start succeeds.
        controller->saveQuizSettings(50, 40, {});
        controller->showQuizSettings();
        auto *settings = onDisplay<QuizSettings>(*controller);
        auto *timeBox = settings->findChild<QCheckBox *>("cbTime");

        // Off and on again resets the time to 25 s.
        timeBox->setChecked(false);
        timeBox->setChecked(true);
        // The screen opened with the stored 40 s. Ticking the box again does not bring them back
        // but puts in 25.
        QCOMPARE(settings->findChild<SettingForm *>("sfTimePerQuestion")->getValue(), 25);
        // The box stays off from here on, so the start below has to store a time of 0.
        timeBox->setChecked(false);

        // Nothing checked: the caption turns red and the screen stays.
        click(settings, "pbStart");
        // Compares the pointers: it is the same screen object as before, not a new one of the same
        // kind.
        QCOMPARE(onDisplay<QuizSettings>(*controller), settings);
        QCOMPARE(settings->findChild<QLabel *>("tlCategories")->palette().color(QPalette::WindowText),
                 QColor(Qt::red));
        // The screen shows 30, but the stored 50 is untouched: a refused start writes nothing.
        QCOMPARE(controller->getNumberOfQuestions(), 50);

        clickRow(settings->findChild<CheckListView *>("categoryList"), 0);
        click(settings, "pbStart");
        QVERIFY(onDisplay<Quiz>(*controller));
        // The successful start stores the 30 that was on the screen in place of the 50.
        QCOMPARE(controller->getNumberOfQuestions(), 30);
        // An unticked time box is stored as 0 seconds, the value for no limit.
        QCOMPARE(controller->getTimePerQuestion(), 0);
        QCOMPARE(controller->getCurrentCategoryIds(), QList<qint64>{categoryId});
    }

    // A start with the settings as stored writes nothing: no commit waits for the disk, and an editor's
    // watch on the file sees no change. Changed settings are one commit.
    void startWithStoredSettingsCommitsNothing()
    {
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("Animals"));
        QuestionBank::addSimpleQuestions(*controller, categoryId, 3);
        // These values lie within the range of the screen, so it shows them unaltered. A stored 50
        // would come back as 30 and count as a change.
        controller->saveQuizSettings(2, 25, {categoryId});
        // SQLite counts the commits that changed the file in its header.
        auto commits = [] {
            // Reads the four bytes at offset 24 of the bank file. If the file cannot be opened or
            // positioned, the result is empty.
            QFile bank(QuizBankAddress::fileName);
            return bank.open(QIODevice::ReadOnly) && bank.seek(24) ? bank.read(4).toHex() : QByteArray();
        };
        const QByteArray before = commits();
        // Two failed reads would compare as equal and let the test pass without proof, so the
        // first one must have delivered something.
        QVERIFY(!before.isEmpty());
        // The second round opens the settings from a running quiz, so what the first start left
        // behind is covered too.
        for (int round = 0; round < 2; ++round) {
            controller->showQuizSettings();
            click(onDisplay<QuizSettings>(*controller), "pbStart");
            QVERIFY(onDisplay<Quiz>(*controller));
        }
        QCOMPARE(commits(), before);

        controller->showQuizSettings();
        auto *settings = onDisplay<QuizSettings>(*controller);
        // Turns the stored 25 s into 0 and leaves the number at 2, so exactly one setting differs
        // from what is stored.
        settings->findChild<QCheckBox *>("cbTime")->setChecked(false);
        click(settings, "pbStart");
        QVERIFY(commits() != before);
        QCOMPARE(controller->getTimePerQuestion(), 0);
        QCOMPARE(controller->getNumberOfQuestions(), 2);
    }

    // Tab walks each screen as it is laid out; Space ticks, Return moves on.
    void quizWorksByKeyboard()
    {
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("History"));
        QuestionBank::addSimpleQuestions(*controller, categoryId, 1);
        controller->saveQuizSettings(1, 25, {}); // no category chosen yet
        controller->showQuizSettings();
        auto *settings = onDisplay<QuizSettings>(*controller);
        // QApplication::focusWidget() reports a widget of the active window, so the controller has
        // to be active before the focus can be followed.
        QApplication::setActiveWindow(controller);
        // The widgets stand here in the order in which Tab must reach them. A SettingForm hands
        // its focus to an inner widget, so its focusProxy() is what gets compared.
        QList<QWidget *> expected = {settings->findChild<SettingForm *>("sfQuestionNumber")->focusProxy(),
                                     settings->findChild<QCheckBox *>("cbTime"),
                                     settings->findChild<SettingForm *>("sfTimePerQuestion")->focusProxy(),
                                     settings->findChild<CheckListView *>("categoryList"),
                                     settings->findChild<QLineEdit *>("leName"),
                                     settings->findChild<QPushButton *>("pbForget"),
                                     settings->findChild<QPushButton *>("pbMenu"),
                                     settings->findChild<QPushButton *>("pbStart")};
        expected.first()->setFocus();
        for (QWidget *widget : expected) {
            // On failure the message gives the class and the object name of both widgets, which
            // shows where the order went astray.
            QVERIFY2(
                QApplication::focusWidget() == widget,
                qPrintable(QStringLiteral("%1 %2 instead of %3 %4")
                               .arg(QLatin1String(QApplication::focusWidget()->metaObject()->className()),
                                    QApplication::focusWidget()->objectName(),
                                    QLatin1String(widget->metaObject()->className()), widget->objectName())));
            // The key goes to whichever widget has the focus, so the walk follows the real chain
            // and not the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        auto *categories = settings->findChild<CheckListView *>("categoryList");
        categories->setFocus(Qt::TabFocusReason); // lands on the first category
        QTest::keyClick(categories, Qt::Key_Space);
        // Space has to work at once, without an arrow key first, because the focus alone made the
        // first category the current line.
        QCOMPARE(categories->checkList()->checkedCount(), 1);
        QTest::keyClick(settings->findChild<QPushButton *>("pbStart"), Qt::Key_Return);

        auto *quiz = onDisplay<Quiz>(*controller);
        QVERIFY(quiz);
        const QList<CheckBox *> answers = quiz->findChildren<CheckBox *>();
        // The first answer has the focus as soon as the quiz appears, so it can be ticked without
        // the mouse.
        QCOMPARE(QApplication::focusWidget(), answers.first()->focusProxy());
        // One Tab fewer than there are answers leads to the last of them: with four answers,
        // three. The next Tab then leaves the answers for the forward button.
        for (int i = 1; i < answers.size(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), quiz->findChild<QPushButton *>("pbForward"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), quiz->findChild<QPushButton *>("pbCancel"));
        // Return on "Cancel" asks whether to cancel, as Space does, and leaves the question open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(openWindows<CancelWindow>().size(), 1);
        // The explanation appears once a question is closed, so its absence shows that Return did
        // not also act as the forward button.
        QVERIFY(!quiz->findChild<AnswerExplanationWidget *>()->isVisible());
        // Answering the question closes the window, which would otherwise be a second top-level
        // window at the end of the test.
        click(openWindows<CancelWindow>().first(), "pbNo");
    }

    void verdictIsScrolledIntoView()
    {
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("History"));
        // The question has 1320 characters and the explanation of the right answer 480, far more
        // than a window of 500 by 400 can show at once.
        QuestionBank::addQuestion(*controller, categoryId, QStringLiteral("A question ").repeated(120),
                                  {{QStringLiteral("Right"), QStringLiteral("Because ").repeated(60)},
                                   {QStringLiteral("Wrong A"), {}},
                                   {QStringLiteral("Wrong B"), {}},
                                   {QStringLiteral("Wrong C"), {}}});
        controller->saveQuizSettings(1, 0, {categoryId});
        controller->resize(500, 400);
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        // Lets the layout settle first, so that the scrolling after the click works with real
        // sizes.
        QApplication::processEvents();
        auto *explanation = quiz->findChild<AnswerExplanationWidget *>();
        click(quiz, "pbForward");
        QApplication::processEvents();
        QVERIFY(explanation->isVisible());
        // isVisible() is also true for a widget that is scrolled out of sight. The visible region
        // is empty in that case, so it shows whether some part is really on the screen.
        QVERIFY(!explanation->visibleRegion().isEmpty());
    }

    void emptyCategoryIsSaidInsteadOfAnEmptyQuiz()
    {
        QuestionBank::addCategory(*controller, QStringLiteral("Empty"));
        controller->saveQuizSettings(1, 25, {});
        controller->showQuizSettings();
        auto *settings = onDisplay<QuizSettings>(*controller);
        clickRow(settings->findChild<CheckListView *>("categoryList"), 0);
        // The message comes up while the click is still being handled, so the answer to it has to
        // be prepared beforehand.
        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        click(settings, "pbStart");
        QCOMPARE(dialogs.requests().first().text,
                 QStringLiteral("There are no questions in the chosen categories."));
        // After the message the user is still on the same settings screen and can choose another
        // category.
        QCOMPARE(onDisplay<QuizSettings>(*controller), settings);
    }

    void quizWithNothingToAskEndsOnTheEvaluation()
    {
        controller->saveQuizSettings(5, 0, {});
        // Calls the quiz directly and so passes by the settings screen, which would refuse to
        // start without a category.
        controller->showQuiz();
        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        QVERIFY(evaluation);
        // The quiz that found nothing to ask must not stay behind as a hidden child of the
        // controller.
        QCOMPARE(controller->findChildren<Quiz *>().size(), 0);
        QCOMPARE(controller->windowTitle(), QStringLiteral("Quiz Evaluation"));
        QCOMPARE(labelText(evaluation, "tlCorrect"), QStringLiteral("0 / 0"));
        // No questions were asked, so a plain division would be by zero. Both the share and the
        // average have to come out as 0.
        QCOMPARE(labelText(evaluation, "tlCorrectPercent"), QStringLiteral("0 %"));
        QCOMPARE(labelText(evaluation, "tlTotalTime"), QStringLiteral("0 s"));
        QCOMPARE(labelText(evaluation, "tlAverageTimePerQuestion"), QStringLiteral("0 s"));
    }

    // On a window too low for the whole solution, the verdict and its explanations are what is in sight.
    void solutionIsInSightOnALowWindow()
    {
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("Science"));
        const QString why =
            QStringLiteral("Because it is so, and this explanation takes a few lines. ").repeated(3);
        QuestionBank::addQuestion(*controller, categoryId, QStringLiteral("Which one?"),
                                  {{QStringLiteral("Right"), why},
                                   {QStringLiteral("Wrong A"), {}},
                                   {QStringLiteral("Wrong B"), {}},
                                   {QStringLiteral("Wrong C"), {}}});
        controller->saveQuizSettings(1, 0, {categoryId});
        controller->resize(700, 420);
        controller->show();
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        click(quiz, "pbForward");
        auto *explanation = quiz->findChild<AnswerExplanationWidget *>();
        auto *area = quiz->findChild<QScrollArea *>(QStringLiteral("mainScrollArea"));
        // Maps the explanation into the coordinates of the viewport and asks for the whole
        // rectangle to lie inside, not just a part of it.
        const auto inSight = [&] {
            return area->viewport()->rect().contains(
                QRect(explanation->mapTo(area->viewport(), QPoint()), explanation->size()));
        };
        // Tries again while events are processed, since the scrolling may follow the click only
        // after the layout has been done.
        QTRY_VERIFY(inSight());
        QVERIFY(area->verticalScrollBar()->value() > 0); // the window was too low for all of it
    }

    // Two right answers: both must be ticked, and the explanations carry the numbers of their rows.
    void fullRunWithExplanationsNumberedByRow()
    {
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("Science"));
        QuestionBank::addQuestion(*controller, categoryId, QStringLiteral("Which are gases?"),
                                  {{QStringLiteral("Oxygen"), QStringLiteral("O2 is a gas")},
                                   {QStringLiteral("Iron"), {}},
                                   {QStringLiteral("Helium"), QStringLiteral("He is a gas")},
                                   {QStringLiteral("Salt"), {}}});
        controller->saveQuizSettings(1, 0, {categoryId});
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        QVERIFY(quiz);
        QCOMPARE(labelText(quiz, "tlCurrentQuestionNumber"), QStringLiteral("1 / 1"));
        QCOMPARE(labelText(quiz, "tlCurrentQuestionCategory"), QStringLiteral("Science"));
        // A time of 0 means no limit, so no countdown is shown.
        QVERIFY(!quiz->findChild<Countdown *>()->isVisible());

        auto *answers = quiz->findChild<QuestionAnswerWidget *>();
        const QList<CheckBox *> boxes = answers->findChildren<CheckBox *>();
        const QList<bool> trueFlags = answers->getTrueFlags();
        QStringList expectedLines;
        // The answers are shuffled, so the expected lines are built from the rows as shown. With
        // Helium in the first row and Oxygen in the third, they are "Explanation 1: He is a gas"
        // and "Explanation 3: O2 is a gas".
        for (int row = 0; row < boxes.size(); ++row) {
            if (!trueFlags.at(row))
                continue;
            boxes.at(row)->setChecked(true);
            const QString text = boxes.at(row)->findChild<QLabel *>()->text();
            expectedLines << QStringLiteral("Explanation %1: %2")
                                 .arg(row + 1)
                                 .arg(text == QLatin1String("Oxygen") ? "O2 is a gas" : "He is a gas");
        }
        // The first click on the button closes the question and shows the solution. The second
        // one, further down, moves on to the next screen.
        click(quiz, "pbForward");

        auto *explanation = quiz->findChild<AnswerExplanationWidget *>();
        QVERIFY(explanation->isVisible());
        QCOMPARE(labelText(explanation, "tlResult"), QStringLiteral("You answered the question correctly!"));
        QStringList lines;
        // The labels whose names start with "tlResult" carry the verdict. The rest are the
        // explanations, in the order in which they were added.
        for (QLabel *label : explanation->findChildren<QLabel *>()) {
            if (!label->objectName().startsWith(QLatin1String("tlResult")))
                lines << label->text();
        }
        QCOMPARE(lines, expectedLines);

        click(quiz, "pbForward");
        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        QVERIFY(evaluation);
        QCOMPARE(labelText(evaluation, "tlCorrect"), QStringLiteral("1 / 1"));
        QCOMPARE(labelText(evaluation, "tlCorrectPercent"), QStringLiteral("100 %"));
        QCOMPARE(labelText(evaluation, "tlTimePerQuestion"), QStringLiteral("Unlimited"));
        // The separator follows each category name, the last one included.
        QCOMPARE(labelText(evaluation, "tlCategories"), QStringLiteral("Science; "));

        click(evaluation, "pbRestart");
        QVERIFY(onDisplay<Quiz>(*controller));
    }

    void timeLimitEndsTheQuestion()
    {
        // Takes the place of the real clock, so the test can stop exactly at the limit and does
        // not have to wait.
        ManualTime time;
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("History"));
        QuestionBank::addSimpleQuestions(*controller, categoryId, 1);
        controller->saveQuizSettings(1, 1, {categoryId});
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        auto *explanation = quiz->findChild<AnswerExplanationWidget *>();
        // One millisecond short of the limit of 1 s, the question must still be open. The next
        // millisecond closes it.
        time.advance(999);
        QVERIFY(!explanation->isVisible());
        time.advance(1);
        QVERIFY(explanation->isVisible());
        QCOMPARE(labelText(explanation, "tlResult"), QStringLiteral("You answered the question wrongly!"));
        // The timeout has already shown the solution, so a single click leads on to the
        // evaluation.
        click(quiz, "pbForward");
        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        // A question that ran out counts with its full second, and as wrong.
        QCOMPARE(labelText(evaluation, "tlTotalTime"), QStringLiteral("1 s"));
        QCOMPARE(labelText(evaluation, "tlCorrect"), QStringLiteral("0 / 1"));
    }

    void cancellingStopsTheCountdownAndReturnsToTheMenu()
    {
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("History"));
        QuestionBank::addSimpleQuestions(*controller, categoryId, 3);
        controller->saveQuizSettings(3, 30, {categoryId});
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        for (int i = 0; i < 3; ++i)
            click(quiz, "pbCancel");
        QCOMPARE(openWindows<CancelWindow>().size(), 1); // one window, brought forward again

        click(openWindows<CancelWindow>().first(), "pbNo");
        // A closed window may be deleted only once events are handled. Flushing here makes sure
        // that the window found further down is the new one.
        flushDeletes();
        QCOMPARE(onDisplay<Quiz>(*controller), quiz);
        click(quiz, "pbCancel");

        auto *countdown = quiz->findChild<Countdown *>();
        bool stoppedBeforeLeaving = false;
        // Looks at the countdown while the signal is being delivered, when the quiz still exists.
        // A countdown that was still running would read close to 0 so soon after the start,
        // whereas a stopped one reads the full 30.
        const QMetaObject::Connection watch = connect(controller, &Controller::quizQuitted, [&] {
            stoppedBeforeLeaving = countdown->getUsedTime() == 30; // stopped: reads the full time
        });
        click(openWindows<CancelWindow>().first(), "pbYes");
        // The lambda holds references to local variables, so it must not be called after this test
        // returns.
        disconnect(watch);
        QVERIFY(stoppedBeforeLeaving);
        QVERIFY(onDisplay<Menu>(*controller));
        QCOMPARE(controller->getNumberOfQuestions(), 3);
    }

    // A cancel window left open belongs to its quiz: it closes when the quiz ends and cannot throw away
    // a later screen.
    void cancelWindowClosesWithItsQuiz()
    {
        ManualTime time;
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("History"));
        QuestionBank::addSimpleQuestions(*controller, categoryId, 1);
        controller->saveQuizSettings(1, 1, {categoryId});
        controller->showQuiz();
        click(onDisplay<Quiz>(*controller), "pbCancel");
        // A QPointer becomes null when its window is deleted, so it can be asked safely after the
        // quiz has gone.
        QPointer<CancelWindow> window = openWindows<CancelWindow>().first();
        // The open cancel window does not hold up the countdown: the question runs out after its 1
        // s.
        time.advance(1000);
        click(onDisplay<Quiz>(*controller), "pbForward");
        QVERIFY(onDisplay<QuizEvaluation>(*controller));
        // Carries out deletions that were put off until the event loop runs. Before that, the
        // pointer could still be set.
        flushDeletes();
        QVERIFY(window.isNull());
    }

    // Four questions: right, wrong, too late, right. The review shows them as asked; the repeat asks the
    // two others again with the same time, and leaves the stored settings alone.
    // Questions without answers are never drawn; ones deleted while the quiz runs are dropped, not shown
    // empty and counted right.
    void onlyQuestionsThatCanBeAskedAreAsked()
    {
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("History"));
        const QList<qint64> questions = QuestionBank::addSimpleQuestions(*controller, categoryId, 3);
        const qint64 empty = QuestionBank::addQuestion(*controller, categoryId, QStringLiteral("Empty"), {});
        // The category still lists the question without answers. What keeps it out of the quiz is
        // isAskable(), checked next, and not the list of ids.
        QCOMPARE(controller->getQuestionIdsToCategoryIds({categoryId}), questions + QList<qint64>{empty});
        QVERIFY(!controller->isAskable(empty));

        // Asks for three, which is as many as can be asked, so the two that are not on display are
        // still to come.
        controller->saveQuizSettings(3, 0, {categoryId});
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        auto *answers = quiz->findChild<QuestionAnswerWidget *>();
        // The second word of the question text is its number, counted from 1. A 2 there leads to
        // index 1 of the list of ids.
        const qint64 shown =
            questions.at(answers->getQuestionText().split(QLatin1Char(' ')).at(1).toInt() - 1);
        const QList<bool> right = answers->getTrueFlags();
        const QList<CheckBox *> boxes = answers->findChildren<CheckBox *>();
        // Flags and boxes share their positions, so copying the flags ticks exactly the right
        // answers.
        for (int i = 0; i < boxes.size(); ++i)
            boxes.at(i)->setChecked(right.at(i));
        click(quiz, "pbForward");
        QList<qint64> others = questions;
        others.removeAll(shown);
        // The others vanish while the solution of the first question is on display. An empty
        // string means that the deletion reported no error.
        QCOMPARE(controller->deleteQuestionsAndAnswers(others), QString());
        click(quiz, "pbForward");

        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        QVERIFY(evaluation);
        // The total counts the questions that were really asked. The two deleted ones appear in a
        // line of their own and are neither right nor wrong.
        QCOMPARE(labelText(evaluation, "tlCorrect"), QStringLiteral("1 / 1"));
        QCOMPARE(labelText(evaluation, "tlDropped"),
                 QStringLiteral("2 questions were left out: deleted while the quiz ran."));
        QCOMPARE(controller->getAnsweredQuestions().size(), 1);
    }

    void reviewAndRepeatOfTheWrongAnswers()
    {
        ManualTime time;
        const qint64 categoryId = QuestionBank::addCategory(*controller, QStringLiteral("History"));
        QuestionBank::addSimpleQuestions(*controller, categoryId, 4);
        controller->saveQuizSettings(4, 10, {categoryId});
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        QStringList asked;
        // reply() gives back the text of the question it answered, so the random order is recorded
        // for the comparisons below.
        for (Reply answer : {Reply::Right, Reply::Wrong, Reply::TooLate, Reply::Right})
            asked.append(reply(quiz, time, answer));

        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        QCOMPARE(labelText(evaluation, "tlCorrect"), QStringLiteral("2 / 4"));
        QVERIFY(child<QPushButton>(evaluation, "pbRepeat")->isEnabled());
        click(evaluation, "pbReview");
        auto *review = onDisplay<QuizReview>(*controller);
        QVERIFY(review);
        const QList<AnsweredQuestion> answered = controller->getAnsweredQuestions();
        QCOMPARE(answered.size(), 4);
        const QList<bool> verdicts = {true, false, false, true};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(answered.at(i).text, asked.at(i));
            QCOMPARE(answered.at(i).answeredCorrectly, verdicts.at(i));
            // Index 2 is the question that was answered too late. The wrong one at index 1 is not
            // marked as timed out.
            QCOMPARE(answered.at(i).timedOut, i == 2);
            QCOMPARE(answered.at(i).category, QStringLiteral("History"));
            QCOMPARE(answered.at(i).answers.size(), 4);
            int ticked = 0;
            for (const AnsweredQuestion::Answer &answer : answered.at(i).answers) {
                ticked += answer.ticked ? 1 : 0;
                if (answer.ticked)
                    QCOMPARE(answer.right, i != 1); // the wrong reply ticked a wrong answer
            }
            // Nothing was ticked before the time ran out, while the other three replies ticked one
            // answer each.
            QCOMPARE(ticked, i == 2 ? 0 : 1);
            QCOMPARE(answered.at(i).explanations.size(), 1);
        }
        const QString shown = child<QTextBrowser>(review, "reviewText")->toPlainText();
        int at = 0;
        for (const QString &text :
             {QStringLiteral("Question 1 / 4: History"), asked.at(0), QStringLiteral("Right"), asked.at(1),
              QStringLiteral("Wrong"), asked.at(2), QStringLiteral("time out"), asked.at(3),
              QStringLiteral("Explanation 1: Because")}) {
            // Each search starts where the previous text was found, so the texts must appear in
            // this order and not just somewhere in the review.
            at = shown.indexOf(text, at);
            QVERIFY2(at >= 0, qPrintable(text));
        }
        click(review, "pbBack");
        // The evaluation is fetched again after the review. Its result has to be the same as
        // before.
        evaluation = onDisplay<QuizEvaluation>(*controller);
        QCOMPARE(labelText(evaluation, "tlCorrect"), QStringLiteral("2 / 4"));

        click(evaluation, "pbRepeat");
        quiz = onDisplay<Quiz>(*controller);
        QVERIFY(quiz->findChild<Countdown *>()->isVisible()); // the same 10 s per question
        // The repeat counts just the two questions that were not answered correctly, not the four
        // of the first quiz.
        QCOMPARE(labelText(quiz, "tlCurrentQuestionNumber"), QStringLiteral("1 / 2"));
        QStringList repeated;
        for (int i = 0; i < 2; ++i)
            repeated.append(reply(quiz, time, Reply::Right));
        std::sort(repeated.begin(), repeated.end());
        QCOMPARE(repeated, (QStringList{asked.at(1), asked.at(2)}));

        evaluation = onDisplay<QuizEvaluation>(*controller);
        QCOMPARE(labelText(evaluation, "tlCorrect"), QStringLiteral("2 / 2"));
        QVERIFY(child<QPushButton>(evaluation, "pbReview")->isEnabled());
        QVERIFY(!child<QPushButton>(evaluation, "pbRepeat")->isEnabled()); // nothing wrong this time
        // The repeat ran with two questions, yet the stored number is still 4.
        QCOMPARE(controller->getNumberOfQuestions(), 4);
        QCOMPARE(controller->getTimePerQuestion(), 10);
        QCOMPARE(controller->getCurrentCategoryIds(), QList<qint64>{categoryId});

        // An ordinary quiz follows the stored settings again.
        click(evaluation, "pbRestart");
        QCOMPARE(labelText(onDisplay<Quiz>(*controller), "tlCurrentQuestionNumber"), QStringLiteral("1 / 4"));
    }

    // The percentage has at most six significant digits and no trailing zeros: 2 of 3 give
    // 66.6667, 1 of 8 gives 12.5. The average is cut to whole seconds, so 17 s over 3 questions is
    // 5 s and 2 s over 3 is 0 s.
    void evaluationTexts_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("2 of 3 in 17 s") << 2 << 3 << 17 << QStringList{"2 / 3", "66.6667 %", "17 s", "5 s"};
        QTest::newRow("1 of 7") << 1 << 7 << 7 << QStringList{"1 / 7", "14.2857 %", "7 s", "1 s"};
        QTest::newRow("1 of 8") << 1 << 8 << 0 << QStringList{"1 / 8", "12.5 %", "0 s", "0 s"};
        QTest::newRow("under a second each") << 3 << 3 << 2 << QStringList{"3 / 3", "100 %", "2 s", "0 s"};
        QTest::newRow("nothing asked") << 0 << 0 << 0 << QStringList{"0 / 0", "0 %", "0 s", "0 s"};
    }

    void evaluationTexts()
    {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(int, seconds);
        QFETCH(QStringList, texts);
        // The figures are passed in directly, so rows such as 17 s for 3 questions need no quiz to
        // be played.
        controller->showQuizEvaluation(right, asked, seconds);
        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        QCOMPARE((QStringList{labelText(evaluation, "tlCorrect"), labelText(evaluation, "tlCorrectPercent"),
                              labelText(evaluation, "tlTotalTime"),
                              labelText(evaluation, "tlAverageTimePerQuestion")}),
                 texts);
    }

    void evaluationSpeaksTheStoredLanguage()
    {
        controller->saveQuizSettings(4, 0, {});
        // The language is changed before the evaluation is built, so its texts must come up in
        // German from the start.
        controller->changeLanguageToDE();
        controller->showQuizEvaluation(1, 2, 3);
        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        QCOMPARE(labelText(evaluation, "tlTimePerQuestion"), QStringLiteral("Unbegrenzt"));
        // This is the stored number of questions, 4, and not the 2 handed to the evaluation.
        QCOMPARE(labelText(evaluation, "tlNumberOfQuestion"), QStringLiteral("4"));
        QCOMPARE(labelText(evaluation, "label_13"), QStringLiteral("Durschnittliche Zeit pro Frage:"));
    }
};

// Supplies a main() that creates the application object the widgets need. The .moc file has to be
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestQuizRun)
#include "tst_quizrun.moc"
