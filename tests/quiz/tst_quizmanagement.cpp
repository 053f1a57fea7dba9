// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankconnection.h"
#include "common/widgets/windowplacement.h"
#include "quiz/core/managementpassword.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/addquestion.h"
#include "quiz/screens/addquestionsperfile.h"
#include "quiz/screens/deletequestion.h"
#include "quiz/screens/managequestionsmenu.h"
#include "quiz/screens/menu.h"
#include "quiz/screens/passwordcheck.h"
#include "quiz/widgets/addanswerwidget.h"
#include "quiz/widgets/checklistmodel.h"
#include "quiz/widgets/checklistview.h"
#include "quiz/widgets/radiobuttonselection.h"
#include "tests/quiz/questionbank.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/support/dialogscript.h"
#include "tests/support/guitest.h"
#include "tests/support/spreadsheetfixtures.h"
#include "tests/support/sqlqueries.h"
#include "tests/support/writefault.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <memory>

using namespace GuiTest;
using SqlQueries::count;

namespace {

// Ways to make a complete question in the add form incomplete.
using Spoil = void (*)(AddQuestion *form);

// The entries leDE, leEN and leEE exist once in every multi-language edit, so the search starts at
// the named edit and not at the form, where it could find another edit's entry.
QLineEdit *languageEdit(const QWidget *parent, const QString &multiLanguageEdit, const QString &language)
{
    return child<QLineEdit>(child<QWidget>(parent, multiLanguageEdit), language);
}

// The index counts from 0 in the order of the form's children: index 2 is the answer the form
// calls answer 3.
AddAnswerWidget *answerWidget(const AddQuestion *form, int index)
{
    return form->findChildren<AddAnswerWidget *>().at(index);
}

// Leaves the "new category" choice that fillValidQuestion() made. The bank is empty in that test,
// so the list has no category that could be chosen.
void chooseCategoryList(AddQuestion *form)
{
    click(form, QStringLiteral("rbCategories"));
}

void clearEstonianCategory(AddQuestion *form)
{
    languageEdit(form, QStringLiteral("mleCategory"), QStringLiteral("leEE"))->clear();
}

void clearEnglishQuestion(AddQuestion *form)
{
    languageEdit(form, QStringLiteral("mleQuestion"), QStringLiteral("leEN"))->clear();
}

// Answer 2 stays right and has its explanation; answer 3 becomes right without one, so only answer
// 3 may be marked. The box is set directly because the form shows one answer at a time.
void markAnswer3Right(AddQuestion *form)
{
    child<QCheckBox>(answerWidget(form, 2), QStringLiteral("cbAnswerTrue"))->setChecked(true);
}

void clearGermanAnswer4(AddQuestion *form)
{
    languageEdit(answerWidget(form, 3), QStringLiteral("mleAnswer"), QStringLiteral("leDE"))->clear();
}

// Compares with the exact colour in the text role of the widget's own palette, so a mark in
// another shade or another role does not count.
bool isRed(QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

// Fills one of the three-language entries of a form.
void type(QWidget *multiLanguageEdit, const QString &text)
{
    // Gives all three languages the same text, which makes later comparisons independent of the
    // language being shown.
    for (const char *entry : {"leDE", "leEN", "leEE"})
        child<QLineEdit>(multiLanguageEdit, QLatin1String(entry))->setText(text);
}

// One category line, one question line and four answers. Hund has six fields, the last three being
// its explanations, and is the right answer. Written several times in a row it gives one question
// per copy, all in the same category.
const char quizCsv[] = "Tiere;Animals;Loomad\r\nWas bellt?;What barks?;Mis haugub?\r\nKatze;Cat;Kass\r\n"
                       "Hund;Dog;Koer;Er bellt;It barks;See haugub\r\nMaus;Mouse;Hiir\r\nFisch;Fish;Kala\r\n";

} // namespace

// Lets the function pointer travel through a QTest data column. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Spoil)

class TestQuizManagement : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    std::unique_ptr<QuizWindowFixture> fixture;
    // Points into the fixture; init() sets it, and it is not valid once cleanup() has reset the
    // fixture.
    Controller *controller = nullptr;

    // Asks for a new screen and returns the one actually on display, so a caller notices when the
    // controller shows something else.
    AddQuestion *freshAddQuestion()
    {
        controller->showAddQuestion();
        return onDisplay<AddQuestion>(*controller);
    }

    // A complete question in a new category, answer 2 right.
    void fillValidQuestion(AddQuestion *form)
    {
        // The order matters: the choice for a new category comes first, then its name. The helper
        // expects a freshly opened form with nothing ticked, since the click on the answer box
        // further down toggles it.
        click(form, QStringLiteral("rbAddNewCategory"));
        type(child<QWidget>(form, QStringLiteral("mleCategory")), QStringLiteral("Space"));
        type(child<QWidget>(form, QStringLiteral("mleQuestion")), QStringLiteral("Nearest star?"));
        const QStringList answers = {"Sirius", "Sun", "Vega", "Polaris"};
        const QList<AddAnswerWidget *> widgets = form->findChildren<AddAnswerWidget *>();
        // Pairs widgets and texts by position, so the list of answers must be at least as long as
        // the number of answer widgets on the form.
        for (int i = 0; i < widgets.size(); ++i)
            type(child<QWidget>(widgets.at(i), QStringLiteral("mleAnswer")), answers.at(i));
        // Ticked before the explanation is typed, as a user would do it: an unticked answer has no
        // explanation entries among its Tab stops, as addFormWorksByKeyboard() shows.
        child<QCheckBox>(widgets.at(1), QStringLiteral("cbAnswerTrue"))->click();
        type(child<QWidget>(widgets.at(1), QStringLiteral("mleExplanation")),
             QStringLiteral("8 light minutes"));
    }

private slots:
    void initTestCase()
    {
        initQuizResources();
        // Sends the user's INI settings to a temporary folder, so that the tests do not touch the
        // real password or window places. It has to happen before the first QSettings object
        // exists, as Qt does not move existing ones.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }

    void init()
    {
        // Without a settings file the delivered password applies, which most tests here start
        // from. It goes before the fixture is built, so that the new windows do not find settings
        // of the previous test.
        QFile::remove(ManagementPassword::settingsFileName());
        fixture = std::make_unique<QuizWindowFixture>();
        controller = &fixture->controller;
    }

    void cleanup()
    {
        // The fixture's own windows must be gone first; whatever is still open after that was left
        // behind by the test.
        fixture.reset();
        VERIFY_NO_WINDOW_LEFT();
    }

    void passwordIsComparedExactly_data()
    {
        QTest::addColumn<QString>("stored"); // empty: the delivered one
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("opens");
        QTest::newRow("delivered password") << ""
                                            << "pecan" << true;
        QTest::newRow("other case") << ""
                                    << "Pecan" << false;
        QTest::newRow("blank before") << ""
                                      << " pecan" << false;
        QTest::newRow("blank after") << ""
                                     << "pecan " << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("letters beyond ASCII") << "Käse"
                                              << "Käse" << true;
        QTest::newRow("without the umlaut") << "Käse"
                                            << "Kase" << false;
    }

    // Each row makes one attempt through the real gate. The delivered password is used unless the
    // row stores another one, and afterwards exactly one of the two screens, menu or management,
    // must be on display.
    void passwordIsComparedExactly()
    {
        QFETCH(QString, stored);
        QFETCH(QString, entered);
        QFETCH(bool, opens);
        if (!stored.isEmpty())
            QCOMPARE(ManagementPassword::change(stored), QString());
        click(onDisplay<Menu>(*controller), QStringLiteral("pbManageQuestions"));
        QCOMPARE(openWindows<PasswordCheck>().size(), 1);
        PasswordCheck *gate = openWindows<PasswordCheck>().first();
        // Becomes null when the gate is destroyed, which a plain pointer could not tell.
        QPointer<PasswordCheck> gateAlive(gate);
        auto *entry = gate->findChild<QLineEdit *>();
        QCOMPARE(entry->echoMode(), QLineEdit::Password);
        for (const QChar letter : entered) // keyClicks() takes ASCII only
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::keyClick(entry, Qt::Key_Return);
        // A deleteLater() is carried out by the event loop, which a test function does not return
        // to. Sending the deferred deletes by hand makes the check below meaningful.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gateAlive.isNull()); // one attempt, then the gate is gone
        QCOMPARE(onDisplay<ManageQuestionsMenu>(*controller) != nullptr, opens);
        QCOMPARE(onDisplay<Menu>(*controller) != nullptr, !opens);
    }

    // At most one gate, and an old one never opens the management over another screen.
    void passwordGateBelongsToTheScreenItWasOpenedOver()
    {
        click(onDisplay<Menu>(*controller), QStringLiteral("pbManageQuestions"));
        // The second click must not add a second gate, and the menu must still be there to receive
        // it.
        click(onDisplay<Menu>(*controller), QStringLiteral("pbManageQuestions"));
        QCOMPARE(openWindows<PasswordCheck>().size(), 1);
        QPointer<PasswordCheck> gate = openWindows<PasswordCheck>().first();
        // Leaving the menu takes the gate along. If it survived, a password entered later would
        // open the management over the settings screen.
        controller->showQuizSettings();
        flushDeletes();
        QVERIFY(gate.isNull());

        controller->showMenu();
        click(onDisplay<Menu>(*controller), QStringLiteral("pbManageQuestions"));
        gate = openWindows<PasswordCheck>().first();
        // The gate is made the active window before the key press, so that Escape arrives where a
        // user's key would go.
        QApplication::setActiveWindow(gate);
        QTest::keyClick(gate, Qt::Key_Escape);
        flushDeletes();
        QVERIFY(gate.isNull());
        QVERIFY(onDisplay<Menu>(*controller));
    }

    void changedPasswordIsStoredOnlyAsHash()
    {
        // change() returns a problem text, or an empty one on success. An empty password must be
        // refused, hence the check for a text that is not empty.
        QVERIFY(!ManagementPassword::change(QString()).isEmpty());
        QCOMPARE(ManagementPassword::change(QStringLiteral("walnut tree")), QString());
        QVERIFY(ManagementPassword::verify(QStringLiteral("walnut tree")));
        // Setting a password replaces the delivered one; the two never hold side by side.
        QVERIFY(!ManagementPassword::verify(QStringLiteral("pecan")));

        QFile file(ManagementPassword::settingsFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Only part of the password is searched for, so a stored fragment would be noticed too.
        // The file must name the argon2id hash instead.
        QVERIFY(!content.contains("walnut"));
        QVERIFY(content.contains("argon2id"));
        // The mask keeps only the read bits of group and others, and the result must have none of
        // them. The owner's own bits are not compared, as they may differ between systems.
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // path() of the file's info is the folder that holds it. Its execute bits are checked as
        // well, because on a folder they allow passing through to the files inside.
        const QFileInfo folder(QFileInfo(file).path());
        QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                         QFileDevice::ReadOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
    }

    // The delivered password holds until one is set, whatever else the settings file keeps: the window's
    // place from the last start, this machine's quiz settings.
    void deliveredPasswordHoldsBesideOtherSettings()
    {
        {
            // The inner scope ends the placement before its window, and both before the checks, so
            // that everything the placement writes is in the settings file by then.
            QWidget window;
            const WindowPlacement placement(&window, QStringLiteral("lumoraquiz"));
        }
        // Without this check the test could pass for the wrong reason: the file has to exist and
        // yet hold no password for the next line to mean anything.
        QVERIFY(QFileInfo::exists(ManagementPassword::settingsFileName()));
        QVERIFY(ManagementPassword::verify(QStringLiteral("pecan")));
        QCOMPARE(ManagementPassword::change(QStringLiteral("walnut tree")), QString());
        {
            // A second placement writes into the file that now holds the hash. It must leave that
            // entry alone, or the delivered password would come back.
            QWidget window;
            const WindowPlacement placement(&window, QStringLiteral("lumoraquiz"));
        }
        QVERIFY(ManagementPassword::verify(QStringLiteral("walnut tree")));
        QVERIFY(!ManagementPassword::verify(QStringLiteral("pecan")));
    }

    // A settings file that cannot be trusted opens nothing.
    void damagedPasswordSettingRefusesEveryPassword_data()
    {
        // Empty content does not stand for an empty file: the test makes a folder under the file's
        // name for that row.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("\x01\x02 not ini at all \xff\xfe");
        QTest::newRow("a hash that is none") << QByteArray("[General]\nmanagementPassword=pecan\n");
        QTest::newRow("a folder") << QByteArray();
    }

    void damagedPasswordSettingRefusesEveryPassword()
    {
        QFETCH(QByteArray, content);
        // Shows that the password worked before the damage, so the refusal below can only come
        // from the damaged file.
        QVERIFY(ManagementPassword::verify(QStringLiteral("pecan"))); // first start: the delivered one
        const QString name = ManagementPassword::settingsFileName();
        // The settings folder may not exist yet, because no password has been stored in this test.
        // Nothing could be created inside it without this step.
        QDir().mkpath(QFileInfo(name).path());
        if (content.isEmpty()) {
            QVERIFY(QDir().mkdir(name));
        } else {
            // The file object ends with this block, which flushes and closes it before verify()
            // reads the content.
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QString problem;
        // A damaged entry must not be taken for a missing one: a missing one means the delivered
        // password, and then spoiling the file would be enough to bring it back.
        QVERIFY(!ManagementPassword::verify(QStringLiteral("pecan"), &problem));
        QVERIFY2(problem.contains(QStringLiteral("no password is accepted")), qPrintable(problem));

        // The gate says why.
        DialogScript dialogs;
        // Prepared before the attempt, because a message box blocks the test until it is answered.
        dialogs.acknowledgeMessage();
        click(onDisplay<Menu>(*controller), QStringLiteral("pbManageQuestions"));
        auto *entry = openWindows<PasswordCheck>().first()->findChild<QLineEdit *>();
        QTest::keyClicks(entry, QStringLiteral("pecan"));
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(dialogs.requests().first().text.contains(QStringLiteral("--set-password")));
        QVERIFY(onDisplay<Menu>(*controller));
        if (content.isEmpty())
            QDir().rmdir(name);
    }

    void incompleteQuestionMarksWhatIsMissing_data()
    {
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<QString>("marked");
        QTest::newRow("no category chosen") << Spoil(chooseCategoryList) << "rbCategories";
        QTest::newRow("new category without Estonian name")
            << Spoil(clearEstonianCategory) << "rbAddNewCategory";
        QTest::newRow("question without English text") << Spoil(clearEnglishQuestion) << "tlQuestion";
        QTest::newRow("right answer 3 without explanation") << Spoil(markAnswer3Right) << "rbAnswer3";
        QTest::newRow("answer 4 without German text") << Spoil(clearGermanAnswer4) << "rbAnswer4";
    }

    // A complete form is spoiled in one place, so exactly one element may turn red. An added row
    // needs a function that spoils the form and the object name of the element expected to be
    // marked.
    void incompleteQuestionMarksWhatIsMissing()
    {
        QFETCH(Spoil, spoil);
        QFETCH(QString, marked);
        AddQuestion *form = freshAddQuestion();
        fillValidQuestion(form);
        spoil(form);

        click(form, QStringLiteral("pbAdd"));
        QCOMPARE(onDisplay<AddQuestion>(*controller), form); // stays, with its entries
        for (const char *name : {"rbCategories", "rbAddNewCategory", "tlQuestion", "rbAnswer1", "rbAnswer2",
                                 "rbAnswer3", "rbAnswer4"}) {
            QWidget *element = child<QWidget>(form, QLatin1String(name));
            // Checks both directions: the expected element is red, and each of the other six is
            // not.
            QCOMPARE(isRed(element), marked == QLatin1String(name));
        }
        // The category is counted too: a new category must not stay behind when its question is
        // refused.
        QCOMPARE(count("question"), 0);
        QCOMPARE(count("category"), 0);
    }

    // At the window's default size, in every language.
    void rightAnswerBoxIsVisibleWithoutScrolling()
    {
        // The texts differ in length between languages and move the layout, so the check is
        // repeated for each. The form is opened after the switch, to be built with the new texts.
        for (void (Controller::*switchLanguage)() :
             {&Controller::changeLanguageToDE, &Controller::changeLanguageToEN,
              &Controller::changeLanguageToEE}) {
            (controller->*switchLanguage)();
            AddQuestion *form = freshAddQuestion();
            QApplication::processEvents(); // lays the screen out
            auto *box = child<QCheckBox>(form->findChildren<AddAnswerWidget *>().first(),
                                         QStringLiteral("cbAnswerTrue"));
            // visibleRegion() leaves out what a scroll area cuts off. It is empty for a box fully
            // out of view, and the size comparison below also catches a box that is only partly
            // cut.
            QVERIFY2(!box->visibleRegion().isEmpty(), qPrintable(box->text()));
            QCOMPARE(box->visibleRegion().boundingRect().size(), box->size());
        }
    }

    // Tab walks the visible form from top to bottom, rows made at run time included; within a set of
    // choices it stops at the chosen one, and the arrows choose another.
    void addFormWorksByKeyboard()
    {
        // With one category stored, the list holds one radio button made at run time. That is the
        // nameless QRadioButton in the expected walk.
        QuestionBank::addCategory(*controller, QStringLiteral("Animals"));
        AddQuestion *form = freshAddQuestion();
        // Without an active window, focusWidget() gives null and the walk would have nothing to
        // read.
        QApplication::setActiveWindow(controller);
        // Notes the focused widget first and presses Tab after it, so the focus ends one stop
        // beyond the last name returned. Widgets without an object name appear under their class
        // name.
        auto walk = [](int steps) {
            QStringList walked;
            for (int i = 0; i < steps; ++i) {
                QWidget *focused = QApplication::focusWidget();
                walked << (focused->objectName().isEmpty()
                               ? QString::fromLatin1(focused->metaObject()->className())
                               : focused->objectName());
                QTest::keyClick(focused, Qt::Key_Tab);
            }
            return walked;
        };
        child<QWidget>(form, QStringLiteral("rbCategories"))->setFocus();
        // The first leDE, leEN, leEE belong to the question, the second to answer 1. The category
        // entries are missing because they are hidden while the list is chosen. The twelfth Tab,
        // pressed on pbAdd, wraps round to the category choice, where the arrow key below
        // continues.
        QCOMPARE(walk(12),
                 (QStringList{"rbCategories", "QRadioButton", "leDE", "leEN", "leEE", "rbAnswer1",
                              "cbAnswerTrue", "leDE", "leEN", "leEE", "pbManageQuestionsMenu", "pbAdd"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // to "Add new category:"
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rbAddNewCategory"));
        QVERIFY(child<QWidget>(form, QStringLiteral("mleCategory"))->isVisible());
        // Now the category's three entries follow the choice and the list's radio button is
        // skipped; the walk ends within the question's entries.
        QCOMPARE(walk(6), (QStringList{"rbAddNewCategory", "leDE", "leEN", "leEE", "leDE", "leEN"}));

        child<QWidget>(form, QStringLiteral("rbAnswer1"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rbAnswer2"));
        const QList<AddAnswerWidget *> answers = form->findChildren<AddAnswerWidget *>();
        // The arrow key must do more than move the focus: it selects answer 2, and the form swaps
        // the visible answer widget.
        QVERIFY(answers.at(1)->isVisible() && !answers.at(0)->isVisible());
    }

    void completeQuestionIsStoredAndItsCategoryListed()
    {
        AddQuestion *form = freshAddQuestion();
        fillValidQuestion(form);
        DialogScript dialogs;
        // The script must know its answer before the click, since the click does not return while
        // the message is open.
        dialogs.acknowledgeMessage();
        click(form, QStringLiteral("pbAdd"));
        QCOMPARE(dialogs.requests().first().text, QStringLiteral("The question was added."));
        AddQuestion *fresh = onDisplay<AddQuestion>(*controller);
        // The old form is used only as an address to compare with, because it may already be
        // deleted. A different address shows that the next question starts on an empty form.
        QVERIFY(fresh && fresh != form);
        // An empty name matches a child of the type whatever it is called, here the radio button
        // for the category just stored.
        QCOMPARE(child<QRadioButton>(fresh->findChild<RadioButtonSelection *>(), QString())->text(),
                 QStringLiteral("Space"));
        QCOMPARE(controller->getQuestionTextsAt(1),
                 (QStringList{"Nearest star?", "Nearest star?", "Nearest star?"}));
        // The answers are stored in the order of the form, so Sun, the second one, has id 2, and
        // its explanation is found under that id.
        QCOMPARE(controller->getTrueAnswerTextsToQuestionId(1), QStringList{"Sun"});
        QCOMPARE(controller->getFalseAnswerTextsToQuestionId(1), (QStringList{"Sirius", "Vega", "Polaris"}));
        QCOMPARE(controller->getExplanationTextToAnswerId(2), QStringLiteral("8 light minutes"));
    }

    void failedWriteKeepsTheEntries()
    {
        // The refused text is that of the last answer, so the failure comes after earlier rows
        // have been written. A fault in the first row could not show whether those are taken back.
        QVERIFY(WriteFault::refuseRows(QStringLiteral("answer_lang"),
                                       QStringLiteral("answer_text = 'Polaris'"),
                                       QStringLiteral("disk full")));
        AddQuestion *form = freshAddQuestion();
        fillValidQuestion(form);
        click(form, QStringLiteral("pbAdd"));
        QCOMPARE(onDisplay<AddQuestion>(*controller), form);
        QLabel *problem = child<QLabel>(form, QStringLiteral("tlWriteError"));
        QVERIFY(problem->isVisible());
        QVERIFY(problem->text().contains(QStringLiteral("disk full")));
        // The typed texts must still be there, so that the user can try again without entering the
        // question anew.
        QCOMPARE(child<QWidget>(form, QStringLiteral("mleQuestion"))->findChild<QLineEdit *>("leDE")->text(),
                 QStringLiteral("Nearest star?"));
        // All seven tables must be empty: the question is stored as a whole or not at all.
        for (const char *table : {"category", "category_lang", "question", "question_lang", "answer",
                                  "answer_lang", "question_answer"})
            QCOMPARE(count(table), 0);
    }

    void importScreenStoresChosenFiles()
    {
        QFile file(QStringLiteral("animals.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two identical copies count as two questions, but both name the same category, which is
        // stored once.
        file.write(QByteArray(quizCsv) + quizCsv);
        file.close();
        DialogScript dialogs;
        controller->showAddQuestionsPerFile();
        AddQuestionsPerFile *screen = onDisplay<AddQuestionsPerFile>(*controller);

        // An empty list stands for a cancelled dialog. The screen must treat it as a problem with
        // its own text and not as a file without questions.
        dialogs.answerOpenFiles({}); // cancelled
        click(screen, QStringLiteral("pbOpenFile"));
        QVERIFY(child<QLabel>(screen, QStringLiteral("tlFileIncorrect"))->isVisible());
        QCOMPARE(child<QLabel>(screen, QStringLiteral("tlFileProblem"))->text(),
                 QStringLiteral("No file was chosen."));

        dialogs.answerOpenFiles({QStringLiteral("animals.csv")});
        click(screen, QStringLiteral("pbOpenFile"));
        // Choosing a good file after the cancelled dialog has to take the old problem off the
        // screen.
        QVERIFY(!child<QLabel>(screen, QStringLiteral("tlFileIncorrect"))->isVisible());
        QCOMPARE(child<QLabel>(screen, QStringLiteral("tlNumberOfQuestions"))->text(), QStringLiteral("2"));
        dialogs.acknowledgeMessage();
        click(screen, QStringLiteral("pbAddValues"));
        QCOMPARE(dialogs.requests().last().text, QStringLiteral("Questions imported: 2"));
        // A successful import replaces the screen, so the same files cannot be added again by
        // pressing the button twice.
        QVERIFY(onDisplay<AddQuestionsPerFile>(*controller) != screen);
        QCOMPARE(controller->getAllQuestionIds(), (QList<qint64>{1, 2}));
        QCOMPARE(controller->getAllCategoryIds(), QList<qint64>{1});
    }

    // A spreadsheet's file in Windows-1252 is stored as the sheet holds it; one whose closing quote was
    // lost is refused with its line.
    void importScreenReadsSpreadsheetFiles()
    {
        DialogScript dialogs;
        controller->showAddQuestionsPerFile();
        AddQuestionsPerFile *screen = onDisplay<AddQuestionsPerFile>(*controller);
        // The refused file comes first, so the good file afterwards also shows that the screen
        // recovers from a problem.
        dialogs.answerOpenFiles({SpreadsheetFixtures::path(QStringLiteral("quiz-open-quote.csv"))});
        click(screen, QStringLiteral("pbOpenFile"));
        // Only the end of the text is compared, as the path in front of it differs between
        // machines. The line named is the one where the quoted field starts, not the end of the
        // file where the missing quote is noticed.
        QVERIFY(child<QLabel>(screen, QStringLiteral("tlFileProblem"))
                    ->text()
                    .endsWith(
                        QStringLiteral("quiz-open-quote.csv, line 30: a quoted field starts on this line and "
                                       "is never closed.")));

        dialogs.answerOpenFiles({SpreadsheetFixtures::path(QStringLiteral("quiz-cp1252.csv"))});
        click(screen, QStringLiteral("pbOpenFile"));
        QCOMPARE(child<QLabel>(screen, QStringLiteral("tlNumberOfQuestions"))->text(), QStringLiteral("4"));
        dialogs.acknowledgeMessage();
        click(screen, QStringLiteral("pbAddValues"));
        QCOMPARE(dialogs.requests().last().text, QStringLiteral("Questions imported: 4"));
        // The expected questions are read from the sheet itself, so a letter decoded wrongly from
        // the CSV file would differ here even though the count is right.
        QCOMPARE(QuestionBank::storedQuestions(*controller),
                 SpreadsheetFixtures::quizLayoutQuestions(
                     SpreadsheetFixtures::cells(QStringLiteral("quiz.fods"))));
    }

    // Rows: Animals, its two questions, Plants, its question, Empty, "There is nothing to show!".
    void deleteScreenCountsAndDeletesAcrossCategories()
    {
        const qint64 animals = QuestionBank::addCategory(*controller, QStringLiteral("Animals"));
        const QList<qint64> animalQuestions = QuestionBank::addSimpleQuestions(*controller, animals, 2);
        const qint64 plants = QuestionBank::addCategory(*controller, QStringLiteral("Plants"));
        QuestionBank::addSimpleQuestions(*controller, plants, 1);
        const qint64 empty = QuestionBank::addCategory(*controller, QStringLiteral("Empty"));
        controller->showDeleteQuestion();
        DeleteQuestion *screen = onDisplay<DeleteQuestion>(*controller);
        auto *view = child<CheckListView>(screen, QStringLiteral("questionList"));
        CheckListModel *list = view->checkList();
        // Reads the model anew at each call, so the same helper shows the rows before and after
        // the deletion.
        auto rowTexts = [list] {
            QStringList texts;
            for (int row = 0; row < list->rowCount(); ++row)
                texts.append(list->index(row).data().toString());
            return texts;
        };
        QCOMPARE(rowTexts(), (QStringList{"Animals", "Question 1", "Question 2", "Plants", "Question 1",
                                          "Empty", "There is nothing to show!"}));

        // Headings and the note cannot be checked; a click on a question's text checks it, a second
        // one unchecks it.
        for (int row : {0, 3, 5, 6})
            clickRow(view, row);
        QCOMPARE(labelText(screen, QStringLiteral("tlSelectedQuestions")), QStringLiteral("0"));
        // Rows 2 and 4 are each clicked once and stay checked; row 1 is clicked twice and ends
        // unchecked, which leaves a count of 2. The chosen rows lie in different categories.
        for (int row : {2, 4, 1, 1})
            clickRow(view, row);
        QCOMPARE(labelText(screen, QStringLiteral("tlSelectedQuestions")), QStringLiteral("2"));
        QCOMPARE(list->checkedIds().size(), 2);

        {
            // The inner scope ends this script before the next one starts, so each holds only its
            // own answers and requests. Answering No must leave both the file and the list as they
            // are.
            DialogScript dialogs;
            dialogs.answerQuestion(QMessageBox::No);
            click(screen, QStringLiteral("pbDelete"));
            QCOMPARE(dialogs.requests().first().text,
                     QStringLiteral("Delete the chosen questions with their answers? Questions: 2"));
            QCOMPARE(controller->getAllQuestionIds().size(), 3);
            QCOMPARE(list->rowCount(), 7);
        }
        DialogScript dialogs;
        dialogs.answerQuestion(QMessageBox::Yes);
        dialogs.acknowledgeMessage();
        click(screen, QStringLiteral("pbDelete"));
        QCOMPARE(dialogs.requests().last().text, QStringLiteral("Questions deleted: 2"));
        // The list and the file lose the same rows: Plants went with its only question.
        QCOMPARE(onDisplay<DeleteQuestion>(*controller), screen);
        // Row 2 and row 4 are gone, and so is the heading Plants. Empty stays, although it has no
        // questions: a category goes with the deletion of its last question, not for being empty.
        QCOMPARE(rowTexts(), (QStringList{"Animals", "Question 1", "Empty", "There is nothing to show!"}));
        QCOMPARE(labelText(screen, QStringLiteral("tlSelectedQuestions")), QStringLiteral("0"));
        QCOMPARE(controller->getAllQuestionIds(), QList<qint64>{animalQuestions.first()});
        QCOMPARE(controller->getAllCategoryIds(), (QList<qint64>{animals, empty}));
        // Each simple question brings four answers, and one question is left.
        QCOMPARE(count("answer"), 4);
    }

    // A bank larger than one step is listed piece by piece; Delete waits for the whole list, and leaving
    // before the end stops the reading.
    void largeBankIsListedPieceByPiece()
    {
        const qint64 first = QuestionBank::addCategory(*controller, QStringLiteral("First"));
        QuestionBank::addCategory(*controller, QStringLiteral("Empty"));
        const qint64 last = QuestionBank::addCategory(*controller, QStringLiteral("Last"));
        // One statement writes 12000 questions, far faster than adding them singly. Even numbers
        // go to the first category and odd ones to the last, 6000 each.
        QVERIFY(QSqlQuery().exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                           "INSERT INTO question SELECT i, CASE WHEN i % 2 = 0 THEN %1 ELSE %2 END FROM n")
                .arg(first)
                .arg(last)));
        // The first round leaves at once and the second reads to the end, which also shows that
        // the abandoned reading does not disturb a later one.
        for (int round = 0; round < 2; ++round) {
            controller->showDeleteQuestion();
            DeleteQuestion *screen = onDisplay<DeleteQuestion>(*controller);
            auto *view = child<CheckListView>(screen, QStringLiteral("questionList"));
            auto *deleteButton = child<QPushButton>(screen, QStringLiteral("pbDelete"));
            // Checked before the event loop runs again, while the list still holds only its first
            // part.
            QVERIFY(!deleteButton->isEnabled());
            QVERIFY(view->checkList()->rowCount() < 12000);
            if (round == 0) {
                controller->showMenu(); // leaves while the list is being read
                continue;
            }
            // Keeps the event loop running until the button is enabled, because the rest of the
            // list is read from there.
            QTRY_VERIFY(deleteButton->isEnabled());
            CheckListModel *list = view->checkList();
            // The four extra rows are three category headings and the note under the empty
            // category.
            QCOMPARE(list->rowCount(), 12000 + 4);
            QCOMPARE(list->index(0).data().toString(), QStringLiteral("First"));
            // Heading First is row 0 and its questions are rows 1 to 6000, so Empty follows at
            // 6001, its note at 6002 and Last at 6003.
            QCOMPARE(list->index(6001).data().toString(), QStringLiteral("Empty"));
            QCOMPARE(list->index(6002).data().toString(), QStringLiteral("There is nothing to show!"));
            QCOMPARE(list->index(6003).data().toString(), QStringLiteral("Last"));
            QVERIFY(!child<QProgressBar>(screen, QStringLiteral("loadProgress"))->isVisible());
        }
    }

    void failedDeleteIsReportedAndKeepsEveryQuestion()
    {
        const qint64 animals = QuestionBank::addCategory(*controller, QStringLiteral("Animals"));
        const QList<qint64> questions = QuestionBank::addSimpleQuestions(*controller, animals, 3);
        // Another program keeps the file's write lock past the wait: nothing is deleted.
        QSqlQuery locker;
        // BEGIN IMMEDIATE takes the write lock at once but still lets others read. The delete
        // screen can therefore list the questions, and only the deletion fails.
        QVERIFY(locker.exec(QStringLiteral("BEGIN IMMEDIATE")));
        controller->showDeleteQuestion();
        DeleteQuestion *screen = onDisplay<DeleteQuestion>(*controller);
        auto *view = child<CheckListView>(screen, QStringLiteral("questionList"));
        for (int row : {1, 2})
            clickRow(view, row);
        DialogScript dialogs;
        dialogs.answerQuestion(QMessageBox::Yes);
        dialogs.acknowledgeMessage();
        click(screen, QStringLiteral("pbDelete"));
        // One request asks whether to delete, the other reports the failure; there must be no
        // message of success besides them.
        QCOMPARE(dialogs.requests().size(), 2);
        QVERIFY(dialogs.requests().last().text.startsWith(
            QStringLiteral("The questions could not be deleted; all of them are kept.")));
        QVERIFY2(dialogs.requests().last().text.contains(QStringLiteral("locked")),
                 qPrintable(dialogs.requests().last().text));
        // Ends the lock before the counts below, which then show the file as the failed deletion
        // left it.
        QVERIFY(locker.exec(QStringLiteral("ROLLBACK")));
        QCOMPARE(controller->getAllQuestionIds(), questions);
        QCOMPARE(count("answer"), 12);
        // One heading and three questions: the list must not drop rows that the file still has.
        QCOMPARE(view->checkList()->rowCount(), 4);
        QCOMPARE(view->checkList()->checkedCount(), 2); // the choice stays for another try
    }

    // The suffix comparison heeds case: "questions.CSV" does not count as ending in ".csv" and
    // gets the suffix added.
    void exportButtonWritesTheChosenFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "questions"
                                   << "questions.csv";
        QTest::newRow("csv") << "questions.csv"
                             << "questions.csv";
        QTest::newRow("capital CSV") << "questions.CSV"
                                     << "questions.CSV.csv";
    }

    void exportButtonWritesTheChosenFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        DialogScript dialogs;
        // Two answers are queued in the order of the dialogs: first the file name, then the
        // message with the result.
        dialogs.answerSaveFile(chosen);
        dialogs.acknowledgeMessage();
        controller->showManageQuestionsMenu();
        click(onDisplay<ManageQuestionsMenu>(*controller), QStringLiteral("pbExportQuestions"));
        QCOMPARE(dialogs.requests().last().text, QStringLiteral("Questions exported: 0 (%1)").arg(written));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The export of a bank without questions is a single line break, not a file of length
        // zero.
        QCOMPARE(file.readAll(), QByteArray("\n")); // an empty bank
    }

    void exportToAnUnwritablePlaceIsReported()
    {
        DialogScript dialogs;
        // The folder does not exist, so opening the file for writing fails. The second request
        // must be a warning, not the usual message about exported questions.
        dialogs.answerSaveFile(QStringLiteral("no-such-folder/questions.csv"));
        dialogs.acknowledgeMessage();
        controller->showManageQuestionsMenu();
        click(onDisplay<ManageQuestionsMenu>(*controller), QStringLiteral("pbExportQuestions"));
        QCOMPARE(dialogs.requests().size(), 2);
        QCOMPARE(dialogs.requests().last().kind, Dialogs::Kind::Warning);
        QVERIFY(dialogs.requests().last().text.contains(QStringLiteral("cannot be written")));
    }

    // Two imports at once into one file: the second waits for the first, and every question arrives once.
    void concurrentImportsLoseNothing()
    {
        // Each file gets 300 copies whose German question text carries the file's name and a
        // number, from "first 0" to "first 299". No text occurs twice, so a lost or doubled
        // question can be told apart.
        for (const char *name : {"first", "second"}) {
            QFile file(QLatin1String(name) + QStringLiteral(".csv"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int i = 0; i < 300; ++i)
                file.write(QByteArray(quizCsv).replace("Was bellt?",
                                                       QByteArray(name) + ' ' + QByteArray::number(i)));
        }
        QProcess first;
        QProcess second;
        // start() does not wait for the program to end, so both imports run at the same time on
        // the bank in the current folder.
        first.start(QStringLiteral(LUMORAQUIZ_PROGRAM), {"--import-csv", "first.csv"});
        second.start(QStringLiteral(LUMORAQUIZ_PROGRAM), {"--import-csv", "second.csv"});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(count("question"), 600);
        // The plain count could hide one question lost and another stored twice. Counting distinct
        // texts in language 1, where the file name and number were put in, rules that out.
        QCOMPARE(
            SqlQueries::scalar(QStringLiteral("SELECT count(DISTINCT question_text) FROM question_lang WHERE "
                                              "lang_id = 1"))
                .toInt(),
            600);
        QCOMPARE(count("answer"), 2400);
    }

    // An import killed at any moment leaves a sound file with all of it or none of it.
    void killedImportLeavesTheOldOrTheNewBank()
    {
        QFile file(QStringLiteral("big.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 3000; ++i)
            file.write(QByteArray(quizCsv).replace("Was bellt?", "Q" + QByteArray::number(i)));
        file.close();
        QVERIFY(QDir().mkdir(QStringLiteral("crash")));
        // The killed imports work on a copy in a folder of its own, so the bank the fixture holds
        // open is not part of the experiment.
        QVERIFY(QFile::copy(QuizBankAddress::fileName, QStringLiteral("crash/databaseLumoraApp")));

        // The fixed seed repeats the same delays in every run. The point the import has reached
        // when it is killed still depends on the speed of the machine.
        QRandomGenerator random(20261215);
        int questions = 0;
        for (int round = 0; round < 20; ++round) {
            QProcess import;
            import.setWorkingDirectory(QStringLiteral("crash"));
            import.start(QStringLiteral(LUMORAQUIZ_PROGRAM), {"--import-csv", "../big.csv"});
            QVERIFY(import.waitForStarted());
            // The delay lies between 0 and 399 ms, so the kill may hit the start, the reading of
            // the file, the writing, or come after the end.
            QThread::msleep(random.bounded(400));
            import.kill();
            import.waitForFinished();

            // Opened anew in each round and released at its end, before the next import starts.
            // The first access after a kill also lets SQLite roll back an unfinished transaction
            // it finds in the file.
            const BankConnection::Scoped connection(QStringLiteral("crash/databaseLumoraApp"));
            QVERIFY(connection.database().isOpen());
            QCOMPARE(SqlQueries::scalar(QStringLiteral("PRAGMA integrity_check"), connection.database())
                         .toString(),
                     QStringLiteral("ok"));
            const int now = SqlQueries::count(QStringLiteral("question"), connection.database());
            // The import is one unit: the count stays as it was or grows by all 3000. With 3000
            // stored before, only 3000 and 6000 pass.
            QVERIFY2(now == questions || now == questions + 3000, qPrintable(QString::number(now)));
            // The question count alone would miss an import cut off between questions and answers;
            // four answers per question must hold in every round.
            QCOMPARE(SqlQueries::count(QStringLiteral("answer"), connection.database()), 4 * now);
            // The bank is kept between rounds, so this round's result is the starting point of the
            // next.
            questions = now;
        }
    }

    void commandLineImportsAndExports()
    {
        QFile file(QStringLiteral("bank.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(quizCsv);
        file.close();
        QFile broken(QStringLiteral("broken.csv"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("a;b;c\r\nd;e\r\n");
        broken.close();

        // Runs the program to its end and returns the exit code. An empty folder leaves it in the
        // current one, and the error output is read only when a caller asks for it.
        auto run = [](const QStringList &arguments, QByteArray *errors = nullptr,
                      const QString &folder = QString()) {
            QProcess program;
            program.setWorkingDirectory(folder);
            program.start(QStringLiteral(LUMORAQUIZ_PROGRAM), arguments);
            program.waitForFinished(30000);
            if (errors)
                *errors = program.readAllStandardError();
            return program.exitCode();
        };
        QByteArray errors;
        // One bad file among good ones is enough for exit code 1, and the message names the file,
        // the line and the number of fields found.
        QCOMPARE(run({"--import-csv", "bank.csv", "broken.csv"}, &errors), 1);
        QVERIFY2(errors.contains("broken.csv, line 2: 2 fields"), errors.constData());
        QCOMPARE(run({"--import-csv", "bank.csv"}), 0);
        QCOMPARE(run({"--export-csv", "out.csv"}), 0);
        QFile exported(QStringLiteral("out.csv"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // The export puts the right answer first: Hund follows the question directly, although
        // Katze stands there in the imported file.
        QVERIFY(exported.readAll().startsWith(
            "Tiere;Animals;Loomad\r\nWas bellt?;What barks?;Mis haugub?\r\nHund"));

        // A bank that cannot be read leaves an earlier export as it was.
        QVERIFY(QDir().mkdir(QStringLiteral("garbage")));
        // 4096 letters x have the size of a database page but no SQLite header, so opening the
        // bank for reading must fail.
        QFile garbage(QStringLiteral("garbage/databaseLumoraApp"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        // Places the good export where the failing run would write. A program that emptied the
        // target before reading the bank would destroy it.
        QVERIFY(exported.copy(QStringLiteral("garbage/out.csv")));
        QCOMPARE(run({"--export-csv", "out.csv"}, &errors, QStringLiteral("garbage")), 1);
        QVERIFY2(errors.contains("nothing was exported"), errors.constData());
        QFile backup(QStringLiteral("garbage/out.csv"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The start of the old content is still there, so the failed run did not touch the file.
        QVERIFY(backup.readAll().startsWith("Tiere;Animals;Loomad"));
    }
};

// These tests need widgets, focus and key events, hence the main function that creates a full
// QApplication.
QTEST_MAIN(TestQuizManagement)
#include "tst_quizmanagement.moc"
