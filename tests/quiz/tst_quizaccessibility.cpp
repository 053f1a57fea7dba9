#include "quiz/core/quizresources.h"
#include "quiz/screens/quiz.h"
#include "tests/quiz/questionbank.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/support/accessibilityaudit.h"
#include "tests/support/guitest.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using LanguageSwitch = void (Controller::*)();
Q_DECLARE_METATYPE(LanguageSwitch)

// What a screen reader needs of the quiz: a name for every control, words for every state.
class TestQuizAccessibility : public QObject
{
    Q_OBJECT

    static QString nameOf(QWidget *widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    static QString descriptionOf(QWidget *widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

private slots:
    void initTestCase() { initQuizResources(); }
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }

    void everyScreenNamesItsControls_data()
    {
        QTest::addColumn<LanguageSwitch>("switchLanguage");
        QTest::newRow("German") << LanguageSwitch(&Controller::changeLanguageToDE);
        QTest::newRow("English") << LanguageSwitch(&Controller::changeLanguageToEN);
        QTest::newRow("Estonian") << LanguageSwitch(&Controller::changeLanguageToEE);
    }

    void everyScreenNamesItsControls()
    {
        QFETCH(LanguageSwitch, switchLanguage);
        QuizWindowFixture fixture;
        Controller &controller = fixture.controller;
        const qint64 categoryId = QuestionBank::addCategory(controller, QStringLiteral("Animals"));
        QuestionBank::addSimpleQuestions(controller, categoryId, 2);
        controller.saveQuizSettings(1, 25, {categoryId});
        (controller.*switchLanguage)();
        QApplication::setActiveWindow(&controller);

        // Each screen, and where the keyboard starts on it.
        const struct
        {
            const char *name;
            void (Controller::*show)();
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
                       {"delete", &Controller::showDeleteQuestion, "questionList"}};
        QStringList findings;
        for (const auto &[name, show, focus] : screens) {
            (controller.*show)();
            if (QLatin1String(name) == QLatin1String("solution"))
                GuiTest::click(GuiTest::onDisplay<Quiz>(controller), QStringLiteral("pbForward"));
            QApplication::processEvents();
            const QWidget *focused = QApplication::focusWidget();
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
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window == &controller || !window->isVisible())
                    continue;
                for (const QString &finding : AccessibilityAudit::findings(window))
                    findings.append(QLatin1String(window->metaObject()->className()) + QStringLiteral(": ") +
                                    finding);
                window->close();
            }
        }
        GuiTest::flushDeletes();
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    }

    // A question answered by its answers' spoken names alone; the verdict and each answer's state are
    // said in words, not only in colour.
    void questionIsAnsweredByWhatIsSaid()
    {
        QuizWindowFixture fixture;
        Controller &controller = fixture.controller;
        const qint64 categoryId = QuestionBank::addCategory(controller, QStringLiteral("Animals"));
        const QString longAnswer = QStringLiteral("Right, and longer than any line shows ").repeated(4);
        QuestionBank::addQuestion(controller, categoryId, QStringLiteral("Which one?"),
                                  {{longAnswer, QStringLiteral("Because")},
                                   {QStringLiteral("Wrong A"), {}},
                                   {QStringLiteral("Wrong B"), {}}});
        controller.saveQuizSettings(1, 0, {categoryId});
        controller.showQuiz();
        QApplication::setActiveWindow(&controller);
        auto *quiz = GuiTest::onDisplay<Quiz>(controller);

        QWidget *right = nullptr;
        for (QWidget *box = QApplication::focusWidget();
             box && box->objectName() != QLatin1String("pbForward"); box = box->nextInFocusChain()) {
            if (!(box->focusPolicy() & Qt::TabFocus) || !box->isEnabled())
                continue;
            if (nameOf(box) == longAnswer)
                right = box;
            QVERIFY(descriptionOf(box).isEmpty()); // nothing is given away before the answer
        }
        QVERIFY(right);
        right->setFocus();
        QTest::keyClick(right, Qt::Key_Space);
        QTest::keyClick(right, Qt::Key_Return);

        QWidget *verdict = QApplication::focusWidget();
        QCOMPARE(nameOf(verdict), QStringLiteral("You answered the question correctly!"));
        QVERIFY(descriptionOf(verdict).contains(QStringLiteral("Because")));
        QStringList states;
        for (QCheckBox *box : quiz->findChildren<QCheckBox *>())
            states.append(nameOf(box) + QStringLiteral(": ") + descriptionOf(box));
        states.sort();
        QCOMPARE(states, (QStringList{longAnswer + QStringLiteral(": Right answer"),
                                      QStringLiteral("Wrong A: Wrong answer"),
                                      QStringLiteral("Wrong B: Wrong answer")}));
        QTest::keyClick(verdict, Qt::Key_Return);
        QCOMPARE(controller.windowTitle(), QStringLiteral("Quiz Evaluation"));
    }
};

QTEST_MAIN(TestQuizAccessibility)
#include "tst_quizaccessibility.moc"
