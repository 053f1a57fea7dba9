// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/managementpassword.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/deletequestion.h"
#include "quiz/screens/menu.h"
#include "quiz/screens/passwordcheck.h"
#include "quiz/screens/quiz.h"
#include "quiz/screens/quizsettings.h"
#include "quiz/widgets/checklistmodel.h"
#include "quiz/widgets/checklistview.h"
#include "quiz/widgets/solutioncolours.h"
#include "tests/quiz/questionbank.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/support/accessibilityaudit.h"
#include "tests/support/dialogscript.h"
#include "tests/support/guitest.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using LanguageSwitch = void (Controller::*)();
// QTest keeps row values by meta type, and a pointer to a member function has none of its own. The
// declaration has to stand before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(LanguageSwitch)

// What a screen reader needs of the quiz: a name for every control, words for every state.
class TestQuizAccessibility : public QObject
{
    Q_OBJECT

    static QString nameOf(QWidget *widget)
    {
        // The interface is used without a null check, so the widget has to exist: a lookup that
        // found nothing must be caught by the caller before it asks for a name.
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    // The text said after the name. The quiz puts the question there before an answer is given,
    // and the verdict on an answer afterwards.
    static QString descriptionOf(QWidget *widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

    // As a screen reader, voice control or switch access presses a button: past any modal window.
    static void pressThroughAccessibility(QWidget *button)
    {
        // The action goes to the button itself, without the mouse or key event that a modal window
        // would hold back. That is why a click through GuiTest cannot replace it here.
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // The press comes from a timer (the button shows itself pressed first), run here by the dialog's
        // own event loop, which also deletes what was let go.
        QTest::qWait(300);
        GuiTest::flushDeletes();
    }

    // The contrast of two colours as the web's accessibility guidelines define it.
    static double contrastRatio(const QColor &one, const QColor &other)
    {
        const auto luminance = [](const QColor &colour) {
            // Undoes the gamma curve of one sRGB channel in the range 0 to 1, with a straight
            // piece near black. A channel of 0.5 gives (0.555 / 1.055)^2.4, about 0.21.
            const auto linear = [](double c) {
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            // The weights add up to 1, so white has luminance 1 and black 0; green counts most.
            return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
                   0.0722 * linear(colour.blueF());
        };
        const double a = luminance(one), b = luminance(other);
        // The lighter colour goes on top whatever the order of the arguments, so the ratio is at
        // least 1. White against black gives 1.05 / 0.05 = 21; the 0.05 also keeps black from
        // dividing by zero.
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    }

    // Home of the settings files until a fixture is made: ProvisionedDirectory points the same
    // path at its own directory. The directory goes with the test object.
    QTemporaryDir settingsDir;

private slots:
    void initTestCase()
    {
        initQuizResources();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    // Runs after every test function and every data row, when the fixture and the other locals are
    // already destroyed. A window found now has outlived its test.
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }

    void everyScreenNamesItsControls_data()
    {
        QTest::addColumn<LanguageSwitch>("switchLanguage");
        // The cast fixes the exact type of the value, which QTest compares with the column's type
        // at run time.
        QTest::newRow("German") << LanguageSwitch(&Controller::changeLanguageToDE);
        QTest::newRow("English") << LanguageSwitch(&Controller::changeLanguageToEN);
        QTest::newRow("Estonian") << LanguageSwitch(&Controller::changeLanguageToEE);
    }

    // Walks through the screens in one window and gathers what is wrong, so that one run lists the
    // problems of all of them instead of stopping at the first.
    void everyScreenNamesItsControls()
    {
        QFETCH(LanguageSwitch, switchLanguage);
        QuizWindowFixture fixture;
        Controller &controller = fixture.controller;
        const qint64 categoryId = QuestionBank::addCategory(controller, QStringLiteral("Animals"));
        QuestionBank::addSimpleQuestions(controller, categoryId, 2);
        controller.saveQuizSettings(1, 25, {categoryId});
        (controller.*switchLanguage)();
        // QApplication::focusWidget() answers for the active window; without this line the
        // keyboard checks could find no focus at all.
        QApplication::setActiveWindow(&controller);

        // Each screen, and where the keyboard starts on it.
        const struct
        {
            // A label for the findings, except that "solution" also steers the loop below.
            const char *name;
            void (Controller::*show)();
            // The object name of the widget that should have the focus when the screen appears.
            const char *focus;
        } screens[] = {{"menu", &Controller::showMenu, "pbQuizSettings"},
                       {"quiz settings", &Controller::showQuizSettings, "categoryList"},
                       {"quiz", &Controller::showQuiz, "box"},
                       {"solution", &Controller::showQuiz, "tlResult"},
                       {"evaluation", &Controller::showLastQuizEvaluation, "pbMenu"},
                       {"review", &Controller::showQuizReview, "reviewText"},
                       {"management", &Controller::showManageQuestionsMenu, "pbDatabaseEditor"},
                       {"add question", &Controller::showAddQuestion, "rbCategories"},
                       {"import", &Controller::showAddQuestionsPerFile, "pbOpenFile"},
                       {"delete", &Controller::showDeleteQuestion, "questionList"},
                       {"my results", &Controller::showMyResults, "pbMenu"}};
        QStringList findings;
        for (const auto &[name, show, focus] : screens) {
            (controller.*show)();
            // The solution is no screen of its own: it is the quiz after one press of pbForward,
            // here with no answer ticked.
            if (QLatin1String(name) == QLatin1String("solution"))
                GuiTest::click(GuiTest::onDisplay<Quiz>(controller), QStringLiteral("pbForward"));
            // Lets posted events, such as layout and queued focus changes, arrive before the focus
            // is read.
            QApplication::processEvents();
            const QWidget *focused = QApplication::focusWidget();
            // No focus at all counts as a finding too, and must be ruled out before the object
            // name is read.
            if (!focused || focused->objectName() != QLatin1String(focus))
                findings.append(QLatin1String(name) +
                                QStringLiteral(": the keyboard starts elsewhere than on ") +
                                QLatin1String(focus));
            for (const QString &finding : AccessibilityAudit::findings(&controller))
                findings.append(QLatin1String(name) + QStringLiteral(": ") + finding);
        }

        // The small windows: each closes when the screen under it is replaced.
        for (void (Controller::*show)() :
             {&Controller::showPasswordCheck, &Controller::showQuizCancelWindow}) {
            controller.showQuiz();
            (controller.*show)();
            // The list also holds hidden top-level widgets and the main window, which was audited
            // above. What remains is the small window just opened.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window == &controller || !window->isVisible())
                    continue;
                for (const QString &finding : AccessibilityAudit::findings(window))
                    findings.append(QLatin1String(window->metaObject()->className()) + QStringLiteral(": ") +
                                    finding);
                // Closed by hand so that the second pass, and the end of the test, do not meet it
                // again.
                window->close();
            }
        }
        // Done ahead of the verdict because a failing QVERIFY2 returns at once.
        GuiTest::flushDeletes();
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    }

    // A button behind a running message box pressed through the accessibility interface changes nothing:
    // the box returns into the screen (or window) it was opened from.
    void pressBehindARunningDialogChangesNothing_data()
    {
        // Picks the branch of the test: "password message" is compared by its text, and the other
        // value takes the else branch.
        QTest::addColumn<QString>("behind");
        QTest::newRow("Eesti behind the password message") << "password message";
        QTest::newRow("Back behind the delete confirmation") << "delete confirmation";
    }

    // In both branches the press is handed to the dialog script and runs while the message box is
    // open. The checks at the end are shared: the screen that was left behind the box must still
    // be there, in the same language.
    void pressBehindARunningDialogChangesNothing()
    {
        QFETCH(QString, behind);
        QuizWindowFixture fixture;
        Controller &controller = fixture.controller;
        const qint64 categoryId = QuestionBank::addCategory(controller, QStringLiteral("Animals"));
        QuestionBank::addSimpleQuestions(controller, categoryId, 2);
        // A known starting point, language id 2, which a press on Eesti that got through would
        // change.
        controller.changeLanguageToEN();
        DialogScript dialogs;
        QPointer<QWidget> screen;
        if (behind == QLatin1String("password message")) {
            QFile settings(ManagementPassword::settingsFileName());
            // QFile creates a file but not the folders above it.
            QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[General]\nmanagementPassword=damaged\n");
            settings.close();
            screen = GuiTest::onDisplay<Menu>(controller);
            // Scripted before the key presses below: a modal box runs its own event loop, so the
            // call that opens it does not return until the box has been answered.
            dialogs.acknowledgeMessage([&] {
                pressThroughAccessibility(GuiTest::child<QPushButton>(screen, QStringLiteral("pbEE")));
            });
            GuiTest::click(screen, QStringLiteral("pbManageQuestions"));
            auto *entry = GuiTest::openWindows<PasswordCheck>().first()->findChild<QLineEdit *>();
            QTest::keyClicks(entry, QStringLiteral("pecan"));
            QTest::keyClick(entry, Qt::Key_Return);
            settings.remove();
        } else {
            controller.showDeleteQuestion();
            screen = GuiTest::onDisplay<DeleteQuestion>(controller);
            // The button is not enabled straight away. QTRY_VERIFY keeps events running while it
            // waits, for five seconds by default.
            QTRY_VERIFY(GuiTest::child<QPushButton>(screen, QStringLiteral("pbDelete"))->isEnabled());
            auto *list = GuiTest::child<CheckListView>(screen, QStringLiteral("questionList"));
            // Ticks the second row through the model, which needs no row position on the screen.
            list->checkList()->setData(list->checkList()->index(1), Qt::Checked, Qt::CheckStateRole);
            // With No as the answer the deletion itself changes nothing, so a lost screen can only
            // come from the press behind the box.
            dialogs.answerQuestion(QMessageBox::No, [&] {
                pressThroughAccessibility(
                    GuiTest::child<QPushButton>(screen, QStringLiteral("pbManageQuestionsMenu")));
            });
            GuiTest::click(screen, QStringLiteral("pbDelete"));
        }
        GuiTest::flushDeletes();
        // The QPointer turns null when the screen is deleted; the visibility check catches one
        // that was merely hidden or replaced.
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(controller.getCurrentLanguageId(), qint64(2));
    }

    // A confirmation that deletes names the harmless answer as its default, which Return presses.
    void deletingConfirmationsDefaultToNo()
    {
        QuizWindowFixture fixture;
        Controller &controller = fixture.controller;
        const qint64 categoryId = QuestionBank::addCategory(controller, QStringLiteral("Animals"));
        QuestionBank::addSimpleQuestions(controller, categoryId, 2);
        controller.showDeleteQuestion();
        auto *screen = GuiTest::onDisplay<DeleteQuestion>(controller);
        QTRY_VERIFY(GuiTest::child<QPushButton>(screen, QStringLiteral("pbDelete"))->isEnabled());
        auto *list = GuiTest::child<CheckListView>(screen, QStringLiteral("questionList"));
        list->checkList()->setData(list->checkList()->index(1), Qt::Checked, Qt::CheckStateRole);
        DialogScript dialogs;
        // Scripted before the click that opens the confirmation, and once more before the second
        // one.
        dialogs.answerQuestion(QMessageBox::No);
        GuiTest::click(screen, QStringLiteral("pbDelete"));
        controller.showQuizSettings();
        dialogs.answerQuestion(QMessageBox::No);
        GuiTest::click(GuiTest::onDisplay<QuizSettings>(controller), QStringLiteral("pbForget"));
        // The count comes first: with no requests the loop below would pass without checking
        // anything.
        QCOMPARE(dialogs.requests().size(), 2);
        for (const Dialogs::Request &request : dialogs.requests())
            QCOMPARE(request.defaultButton, QMessageBox::No);
    }

    // A question answered by its answers' spoken names alone; the verdict and each answer's state are
    // said in words, not only in colour.
    void solutionColoursAreReadableOnAnyBackground_data()
    {
        QTest::addColumn<QColor>("background");
        // The middle grey #777777 is the hard row. Its luminance is about 0.184, so white reaches
        // 1.05 / 0.234 = 4.48 and misses 4.5, while black reaches 0.234 / 0.05 = 4.69. The green
        // and red for it have to be nearly black.
        for (const char *name : {"#ffffff", "#efefef", "#777777", "#2b2b2b", "#000000", "#ffe0e0", "#003300"})
            QTest::newRow(name) << QColor(QLatin1String(name));
    }

    void solutionColoursAreReadableOnAnyBackground()
    {
        QFETCH(QColor, background);
        const QColor right = SolutionColours::right(background);
        const QColor wrong = SolutionColours::wrong(background);
        // 4.5 is the least contrast the guidelines ask for text of normal size at level AA.
        QVERIFY2(contrastRatio(right, background) >= 4.5, qPrintable(right.name()));
        QVERIFY2(contrastRatio(wrong, background) >= 4.5, qPrintable(wrong.name()));
        // Still green and red, not grey.
        QVERIFY(right.green() > right.red());
        // Black or white would pass many of the contrast checks, but their channels are equal; the
        // strict comparison asks for a hue.
        QVERIFY(wrong.red() > wrong.green());
    }

    // Goes through a whole quiz by keyboard, finding its way by accessible names and descriptions,
    // from the first focus to the evaluation.
    void questionIsAnsweredByWhatIsSaid()
    {
        QuizWindowFixture fixture;
        Controller &controller = fixture.controller;
        const qint64 categoryId = QuestionBank::addCategory(controller, QStringLiteral("Animals"));
        // 152 characters. The name is compared with the full text, so a shortened or wrapped
        // display text cannot stand in for it.
        const QString longAnswer = QStringLiteral("Right, and longer than any line shows ").repeated(4);
        QuestionBank::addQuestion(controller, categoryId, QStringLiteral("Which one?"),
                                  {{longAnswer, QStringLiteral("Because")},
                                   {QStringLiteral("Wrong A"), {}},
                                   {QStringLiteral("Wrong B"), {}}});
        // A quiz of one question, so Return on its verdict leads to the evaluation and not to
        // another question.
        controller.saveQuizSettings(1, 0, {categoryId});
        controller.showQuiz();
        QApplication::setActiveWindow(&controller);
        auto *quiz = GuiTest::onDisplay<Quiz>(controller);

        // The question is said with the answer the keyboard starts on; nothing is given away.
        QCOMPARE(descriptionOf(QApplication::focusWidget()), QStringLiteral("Which one?"));
        QWidget *right = nullptr;
        // The focus chain is a ring through the widgets of the window; pbForward, which follows
        // the answers, ends the walk.
        for (QWidget *box = QApplication::focusWidget()->nextInFocusChain();
             box && box->objectName() != QLatin1String("pbForward"); box = box->nextInFocusChain()) {
            // The chain also lists widgets that Tab skips, such as labels and containers.
            if (!(box->focusPolicy() & Qt::TabFocus) || !box->isEnabled())
                continue;
            if (nameOf(box) == longAnswer)
                right = box;
            // The question is said once, with the first box, and no description hints at which
            // answer is right.
            QVERIFY(descriptionOf(box).isEmpty());
        }
        // The loop began after the focused box, which may itself be the right answer.
        if (nameOf(QApplication::focusWidget()) == longAnswer)
            right = QApplication::focusWidget();
        QVERIFY(right);
        right->setFocus();
        // Space ticks the answer and Return submits it; the focus then has to be on the verdict.
        QTest::keyClick(right, Qt::Key_Space);
        QTest::keyClick(right, Qt::Key_Return);

        QWidget *verdict = QApplication::focusWidget();
        QCOMPARE(nameOf(verdict), QStringLiteral("You answered the question correctly!"));
        QCOMPARE(GuiTest::labelText(quiz, QStringLiteral("tlResultSign")), QStringLiteral("\u2713"));
        QVERIFY(verdict->font().bold());
        QCOMPARE(verdict->font().pointSizeF(), quiz->font().pointSizeF()); // as large as the rest
        // Every text in colour can be read on the window: the verdict, its sign and the answers.
        const QColor background = quiz->palette().color(QPalette::Window);
        // The solution also colours the answers, so their boxes join the verdict and its sign in
        // the contrast check.
        QList<QWidget *> coloured{verdict, quiz->findChild<QWidget *>(QStringLiteral("tlResultSign"))};
        for (QCheckBox *box : quiz->findChildren<QCheckBox *>())
            coloured.append(box);
        for (QWidget *widget : coloured) {
            // The palette role that labels and check boxes draw their text with.
            const QColor text = widget->palette().color(QPalette::WindowText);
            QVERIFY2(contrastRatio(text, background) >= 4.5,
                     qPrintable(text.name() + QLatin1Char(' ') + background.name()));
        }
        QVERIFY(descriptionOf(verdict).contains(QStringLiteral("Because")));
        QStringList states;
        for (QCheckBox *box : quiz->findChildren<QCheckBox *>())
            states.append(nameOf(box) + QStringLiteral(": ") + descriptionOf(box));
        // The order of the answers on the screen is not assumed. Sorted, the right one comes
        // first, as R stands before W.
        states.sort();
        QCOMPARE(states, (QStringList{longAnswer + QStringLiteral(": Right answer"),
                                      QStringLiteral("Wrong A: Wrong answer"),
                                      QStringLiteral("Wrong B: Wrong answer")}));
        QTest::keyClick(verdict, Qt::Key_Return);
        QCOMPARE(controller.windowTitle(), QStringLiteral("Quiz Evaluation"));
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestQuizAccessibility)
#include "tst_quizaccessibility.moc"
