// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankconnection.h"
#include "common/core/bankcopy.h"
#include "common/core/responsetables.h"
#include "editor/csv/csvmanager.h"
#include "editor/csv/examplefiles.h"
#include "editor/model/modell.h"
#include "editor/ui/alternativeimportwidget.h"
#include "editor/ui/backgroundwork.h"
#include "editor/ui/bankhistory.h"
#include "editor/ui/controller.h"
#include "editor/ui/editwidget.h"
#include "editor/ui/importwidget.h"
#include "editor/ui/langeditor.h"
#include "editor/ui/mainform.h"
#include "editor/ui/popupeditor.h"
#include "editor/ui/statisticswindow.h"
#include "tests/editor/bankdump.h"
#include "tests/editor/samplebank.h"
#include "tests/support/accessibilityaudit.h"
#include "tests/support/dialogscript.h"
#include "tests/support/guitest.h"
#include "tests/support/spreadsheetfixtures.h"
#include "tests/support/sqlqueries.h"
#include "tests/support/testfiles.h"
#include "tests/support/testserver.h"
#include "tests/support/writefault.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <QWindow>

#include <atomic>

#include <cstring>
#include <functional>
#include <memory>

using namespace GuiTest;

// Works the database editor as a user would and compares what the widgets show, what the model
// holds and what reaches the file. A test usually writes a sample bank, starts a Controller with
// its window, opens the bank and then clicks, types or triggers menu actions; dialogs are answered
// from a script prepared beforehand. The later tests also run the quillstone program and expect
// its batch import to leave the same rows as the window's. The temporary directory, the controller
// and the pointers to the three lists are shared, and cleanup() ends them after each test. A type
// must be declared here so that table rows can carry an edit as a function.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// The program's second argument, which the language editor reads: "-NLL" lifts its limit, the same word in
// lower case does not.
char limitSwitch[] = "-nll";

// Has to run before the window is built, since the limit is in place by the time a test looks at
// the language editor.
void startedWithLanguageLimitSwitch(bool on)
{
    // main() gives this very buffer to QApplication as the second argument, so writing into it
    // changes the argument in place. Both words have four letters and fit the array with its
    // closing zero.
    std::strcpy(limitSwitch, on ? "-NLL" : "-nll");
}

// A file holding two saved categories ("Animals", "Plants") of two questions with four answers each.
void writeSampleBank(const QString &path)
{
    // The model is local, so the file is closed again before a window opens it. The new elements
    // get their ids in this save: the categories become 1 and 2, which the SQL in later tests
    // relies on.
    Modell model;
    model.openDatabase(path);
    model.getUserDataBase()->categories << newCategory(2, QStringLiteral("Animals"))
                                        << newCategory(2, QStringLiteral("Plants"));
    // A failure here leaves this helper alone, not the test that called it; the test goes on and
    // fails at its next check.
    QVERIFY(model.saveChangesToDataBase());
}

// The list widget inside one of the three panels. The callers use the result without a check, so
// the child must keep the name "list".
QListWidget *rowsOf(const EditWidget *list)
{
    return list->findChild<QListWidget *>(QStringLiteral("list"));
}

// The texts in row order, hidden rows included; a test that filters has to look at isRowHidden()
// as well.
QStringList texts(const EditWidget *list)
{
    QStringList result;
    for (int row = 0; row < rowsOf(list)->count(); ++row)
        result.append(rowsOf(list)->item(row)->text());
    return result;
}

// The colour says what the next save will do with the element: green is unchanged, yellow changed,
// cyan new, red marked for deletion, and black means that its owner is marked.
QColor decoration(const EditWidget *list, int row)
{
    return rowsOf(list)->item(row)->data(Qt::DecorationRole).value<QColor>();
}

// Makes a row the current one and nothing more. To show the questions or answers below it, a test
// still has to click "select".
void choose(EditWidget *list, int row)
{
    rowsOf(list)->setCurrentRow(row);
}

// Finds the first top-level window of a type, visible or not, and gives nullptr if there is none.
// A test that cares whether the window is open must ask isVisible().
template <class Window> Window *theWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

// The tests are the private slots without parameters that return nothing. The helpers that stand
// among them take an argument or return a value, which keeps Qt Test from running them as tests.
class TestEditorWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Owns the window and the model behind it. The three list pointers below point into that
    // window, so they are good from startWindow() until the controller is reset.
    std::unique_ptr<Controller> controller;
    EditWidget *categories = nullptr;
    EditWidget *questions = nullptr;
    EditWidget *answers = nullptr;

    // The default name is the bank of openSampleBank(). Other names give a test a second file in
    // the same directory, which goes with it at cleanup.
    QString path(const QString &name = QStringLiteral("bank.sqlite")) const { return dir->filePath(name); }
    MainForm *window() const { return controller->mainWindow(); }
    // The live data of the open bank, not a copy. A change made here bypasses the undo history and
    // the display, and a reference to an element must not be kept across a save, since the bank is
    // read anew then.
    UserDataBase &bank() const { return *controller->bankModel()->getUserDataBase(); }
    // Looked up among the open windows on each call, so it needs a started controller.
    PopUpEditor *elementEditor() const { return theWindow<PopUpEditor>(); }
    LangEditor *languageEditor() const { return theWindow<LangEditor>(); }

    // The window on the sample bank, with the first category's questions and the first question's
    // answers on display.
    // On a server: the sample bank copied into a fresh database of that name.
    void openSampleBank(const QString &serverDatabase = QString())
    {
        // The file comes first, then the window, then the opening. For a server the same file is
        // copied over, so both kinds of bank start with the same elements.
        writeSampleBank(path());
        startWindow();
        QString address = path();
        if (!serverDatabase.isEmpty()) {
            address = TestServer::freshDatabase(serverDatabase);
            QString summary;
            QCOMPARE(BankCopy::copy(BankAddress::fromText(path()), BankAddress::fromText(address), summary),
                     QString());
        }
        controller->openDatabaseAt(address);
        // Two steps down the chain: the first category brings up its two questions, the first
        // question its four answers. Tests that call openSampleBank() count on all three lists
        // being filled.
        choose(categories, 0);
        click(categories, QStringLiteral("select"));
        choose(questions, 0);
        click(questions, QStringLiteral("select"));
    }

    // Goes by the object name first and by the type second, so a window of that name but another
    // type gives nullptr.
    template <class Dialog> Dialog *importDialog(const QString &name) const
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == name)
                return qobject_cast<Dialog *>(widget);
        }
        return nullptr;
    }

    // The name is passed without an ending. targetFor() tells which name the example was really
    // written under, so the caller gets a path it can open.
    QString writtenExample(ExampleFiles::Example example)
    {
        const QString file = path(QStringLiteral("example"));
        ExampleFiles::write(example, file);
        return ExampleFiles::targetFor(example, file);
    }

    void trigger(const QString &action) { window()->findChild<QAction *>(action)->trigger(); }

    // The model of the window is the only one open: both use the default connection.
    void startWindow()
    {
        // Must run before any use of the three list pointers, which are found by object name in
        // the new window. No bank is open yet afterwards.
        controller = std::make_unique<Controller>();
        categories = window()->findChild<EditWidget *>(QStringLiteral("categoryList"));
        questions = window()->findChild<EditWidget *>(QStringLiteral("questionList"));
        answers = window()->findChild<EditWidget *>(QStringLiteral("answerList"));
    }

    // The categories saved in a file, read on a connection of its own.
    int savedCategories(const QString &file)
    {
        // A connection of its own sees what was really saved, not what the window has in memory.
        // If the bank cannot be opened the answer is -1, which no count can be, so a test can poll
        // until the file is ready.
        const BankConnection::Scoped connection(file);
        return connection.database().isOpen()
                   ? SqlQueries::count(QStringLiteral("category"), connection.database())
                   : -1;
    }

private slots:
    void init()
    {
        // The buffer is shared by the whole run, so a test that lifted the limit must not leave it
        // lifted for the next.
        startedWithLanguageLimitSwitch(false);
        dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // The controller goes before the directory, so that the bank is closed when its file is
        // removed. The last check then catches a window that a test left open.
        controller.reset();
        dir.reset();
        VERIFY_NO_WINDOW_LEFT();
    }

    void openedFileIsShownWithTheChainOfLists()
    {
        openSampleBank();
        QCOMPARE(window()->windowHandle()->title(), QStringLiteral("Lumora Database Editor v2.6.2f4"));
        // The texts appear in the first language, German, since that is the standard language
        // until the box is changed.
        QCOMPARE(texts(categories), (QStringList{"Animals DE", "Plants DE"}));
        QCOMPARE(texts(questions), (QStringList{"Question 0 DE", "Question 1 DE"}));
        QCOMPARE(texts(answers), (QStringList{"Answer 0 DE", "Answer 1 DE", "Answer 2 DE", "Answer 3 DE"}));
        // The right answer is told by a dark green text, its state by the coloured mark beside it.
        // The two are independent of each other.
        QCOMPARE(rowsOf(answers)->item(0)->foreground().color(), QColor(0, 80, 0)); // the right answer
        QCOMPARE(decoration(answers, 1), QColor(Qt::green));

        // Another question empties nothing but the answers it replaces.
        choose(questions, 1);
        // The second question replaces the four answers by its own four.
        click(questions, QStringLiteral("select"));
        QCOMPARE(texts(answers).size(), 4);
        choose(categories, 1);
        click(categories, QStringLiteral("select"));
        QCOMPARE(texts(questions).size(), 2);
        // Another category was selected but no question in it, so there is nothing whose answers
        // could be listed and the list is switched off.
        QVERIFY(!answers->isEnabled());
    }

    void deleteCyclesThroughMarks_data()
    {
        // One row for each of the three lists, by object name, since marking for deletion has to
        // work alike in all of them.
        QTest::addColumn<QString>("list");
        QTest::newRow("category") << "categoryList";
        QTest::newRow("question") << "questionList";
        QTest::newRow("answer") << "answerList";
    }

    void deleteCyclesThroughMarks()
    {
        QFETCH(QString, list);
        openSampleBank();
        auto *shown = window()->findChild<EditWidget *>(list);
        choose(shown, 1);
        // The first click marks, the second lifts, the third marks again. A lifted mark leaves
        // yellow and not the green from the start: the element counts as changed. The button names
        // what its next click will do.
        const QList<QPair<QColor, QString>> cycle = {
            {Qt::red, "Dont Delete"}, {Qt::yellow, "Delete"}, {Qt::red, "Dont Delete"}};
        for (const auto &[colour, buttonText] : cycle) {
            click(shown, QStringLiteral("delete"));
            QCOMPARE(decoration(shown, 1), colour);
            QCOMPARE(child<QPushButton>(shown, QStringLiteral("delete"))->text(), buttonText);
        }
        // A saved element stays in its list while marked, so the row counts are those of the
        // sample bank: four answers, two of the others.
        QCOMPARE(rowsOf(shown)->count(), list == QLatin1String("answerList") ? 4 : 2);
    }

    void markedOwnersBlackenTheirChildren()
    {
        openSampleBank();
        // Marking the category turns both its questions black, and the answers of the question on
        // display follow them, two levels down.
        choose(categories, 0);
        click(categories, QStringLiteral("delete"));
        for (int row = 0; row < 2; ++row)
            QCOMPARE(decoration(questions, row), QColor(Qt::black));
        // The answer list follows the question list's mark once it is rebuilt.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(decoration(answers, row), QColor(Qt::black));
        // The black mark leaves the text colour alone, so the right answer can still be told
        // apart.
        QCOMPARE(rowsOf(answers)->item(0)->foreground().color(), QColor(0, 80, 0));

        // With the mark lifted the children are green again, as their own state was never touched.
        // The category itself stays changed.
        click(categories, QStringLiteral("delete")); // mark lifted
        QCOMPARE(decoration(questions, 0), QColor(Qt::green));
        QCOMPARE(decoration(answers, 0), QColor(Qt::green));
    }

    // Every window of the editor as a screen reader finds it: each control named, each row's change
    // state and rightness said in words as well as in colour.
    void everyWindowNamesItsControlsAndStates()
    {
        // Sets up as many states as possible before looking: one category marked, one question
        // changed, one question new.
        openSampleBank();
        choose(categories, 1);
        click(categories, QStringLiteral("delete")); // Deleted, and its questions' rows black
        choose(categories, 0);
        click(categories, QStringLiteral("select"));
        // Set directly in the model, which does not repaint. The row shows it once the question
        // list is filled anew by the next edit.
        bank().categories[0].questions[1].state = Changed;
        QStringList findings;
        // Collects the findings of all windows under the window's name, so that a failure at the
        // end lists everything at once instead of stopping at the first.
        auto audit = [&findings](const QWidget *window) {
            for (const QString &finding : AccessibilityAudit::findings(window))
                findings.append(window->objectName() + QStringLiteral(": ") + finding);
        };
        click(questions, QStringLiteral("add"));
        audit(elementEditor());
        click(elementEditor(), QStringLiteral("confirm")); // a New question
        choose(questions, 0);
        click(questions, QStringLiteral("select"));
        audit(window());
        choose(answers, 0);
        // An answer's window has more controls than a question's, so the same window is looked at
        // a second time.
        click(answers, QStringLiteral("edit")); // an answer, with its second field and check box
        audit(elementEditor());
        trigger(QStringLiteral("configure"));
        audit(languageEditor());
        languageEditor()->close();
        // The dialogs are opened in turn, and each must be closed before the next, because the
        // main window is blocked while one is open. Hidden ones from an earlier round are passed
        // over.
        for (const char *import : {"importSingleLanguage", "importMultiLanguage", "importQuizApp"}) {
            trigger(QLatin1String(import));
            for (QWidget *dialog : QApplication::topLevelWidgets()) {
                if (dialog->isVisible() && dialog->objectName().endsWith(QLatin1String("Import"))) {
                    audit(dialog);
                    dialog->close();
                }
            }
        }
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));

        QStringList states;
        for (const EditWidget *list : {categories, questions, answers}) {
            for (int row = 0; row < rowsOf(list)->count(); ++row)
                states.append(rowsOf(list)->item(row)->data(Qt::AccessibleDescriptionRole).toString());
        }
        // Nine descriptions in list order: two categories, three questions, four answers. The
        // first category is unchanged although a question in it changed, and the right answer has
        // its rightness added in words.
        QCOMPARE(states,
                 (QStringList{QStringLiteral("Unchanged"), QStringLiteral("Marked for deletion"),
                              QStringLiteral("Unchanged"), QStringLiteral("Changed"), QStringLiteral("New"),
                              QStringLiteral("Unchanged, right answer"), QStringLiteral("Unchanged"),
                              QStringLiteral("Unchanged"), QStringLiteral("Unchanged")}));
        choose(categories, 1);
        click(categories, QStringLiteral("select"));
        // A child of a marked category has a description of its own, distinct from that of an
        // element marked itself.
        QCOMPARE(rowsOf(questions)->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Deleted with its category"));
    }

    // Typing finds texts of every language; Return goes to the results, and Return on one shows its element.
    void findShowsTheElementInTheLists()
    {
        openSampleBank();
        // Keyboard focus belongs to the active window, so without this focusWidget() would not
        // give the field.
        QApplication::setActiveWindow(window());
        trigger(QStringLiteral("find"));
        auto *field = window()->findChild<QLineEdit *>(QStringLiteral("findField"));
        QCOMPARE(QApplication::focusWidget(), field);
        // Typed in mixed case on purpose: the search must find "Question 1 EE" all the same, in a
        // language that the lists do not show at the moment.
        QTest::keyClicks(field, QStringLiteral("QUESTION 1 ee"));
        auto *results = window()->findChild<QListWidget *>(QStringLiteral("findResults"));
        QCOMPARE(results->count(), 2); // in both categories
        // A result has two lines: the text found, then the way to its element in the standard
        // language with the code of the language it was found in.
        QCOMPARE(results->item(1)->text(), QStringLiteral("Question 1 EE\nPlants DE > Question 1 DE [EE]"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), results);
        // One step down goes to the second result, the question under "Plants", so row 1 must
        // become current in both lists and its four answers must appear.
        QTest::keyClick(results, Qt::Key_Down);
        QTest::keyClick(results, Qt::Key_Return);
        QCOMPARE(rowsOf(categories)->currentRow(), 1);
        QCOMPARE(rowsOf(questions)->currentRow(), 1);
        QCOMPARE(texts(answers).size(), 4);
        const QStringList findings = AccessibilityAudit::findings(window());
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));

        // After an edit the results go, and the next search finds the edit.
        choose(categories, 0);
        // The edit makes the old results out of date, so they are cleared. Searching again finds
        // the new name, and after an undo it is gone from the results.
        click(categories, QStringLiteral("edit"));
        typeAndConfirm(QStringLiteral("Tiere"));
        QCOMPARE(results->count(), 0);
        field->setText(QStringLiteral("tiere"));
        QCOMPARE(results->count(), 1);
        trigger(QStringLiteral("undo"));
        field->setText(QStringLiteral("tiere"));
        QCOMPARE(results->count(), 0);
    }

    void checkListsProblemsAndShowsThem()
    {
        openSampleBank();
        // Both faults go straight into the last question of the bank: its right answer loses its
        // mark and its Estonian text becomes the placeholder.
        Question &question = bank().categories[1].questions[1];
        question.answers[0].setTrue(false);
        question.texts.setText(2, QStringLiteral(" SAMPLE TEXT "));
        trigger(QStringLiteral("check"));
        auto *problems = window()->findChild<QListWidget *>(QStringLiteral("problems"));
        QCOMPARE(problems->count(), 2);
        QVERIFY(problems->item(0)->text().startsWith(QStringLiteral("text is still SAMPLE TEXT: question")));
        QVERIFY(problems->item(1)->text().startsWith(QStringLiteral("no right answer: question")));
        // The 25 texts per language are 2 categories, 4 questions, 16 answers and the explanations
        // of right answers. There are 3 of those instead of 4, because one answer was just made
        // wrong. In Estonian one text is the placeholder, so 24 and 1.
        QCOMPARE(
            window()->findChild<QLabel *>(QStringLiteral("coverage"))->text(),
            QStringLiteral("DE: 25 texts, 0 missing, 0 SAMPLE TEXT\nEN: 25 texts, 0 missing, 0 SAMPLE TEXT\n"
                           "EE: 24 texts, 0 missing, 1 SAMPLE TEXT"));
        // Activating a problem chooses its question in the lists: second category, second
        // question.
        emit problems->itemActivated(problems->item(1));
        QCOMPARE(rowsOf(categories)->currentRow(), 1);
        QCOMPARE(rowsOf(questions)->currentRow(), 1);
        // Narrowed to what one language lacks.
        auto *filter = window()->findChild<QComboBox *>(QStringLiteral("problemFilter"));
        // A missing right answer belongs to no language, so it disappears under a language filter.
        // Estonian keeps the placeholder text, German has nothing to show.
        filter->setCurrentIndex(filter->findData(QStringLiteral("EE")));
        QCOMPARE(problems->count(), 1);
        filter->setCurrentIndex(filter->findData(QStringLiteral("DE")));
        QCOMPARE(problems->count(), 0);
        const QStringList findings = AccessibilityAudit::findings(window());
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));

        choose(answers, 0);
        // Any edit after the check makes its findings doubtful; the summary has to say so instead
        // of standing as if it were current.
        click(answers, QStringLiteral("delete"));
        QVERIFY(window()
                    ->findChild<QLabel *>(QStringLiteral("checkSummary"))
                    ->text()
                    .contains(QStringLiteral("changed")));
    }

    // The save goes ahead and says afterwards what the quiz would show wrongly.
    void listsNarrowToWhatLacksALanguage()
    {
        openSampleBank();
        // Two gaps in Estonian in the second category, at different depths: an answer's text in
        // one question and the explanation of a right answer in the other.
        bank().categories[1].questions[1].answers[2].texts.setText(2, QStringLiteral(" SAMPLE TEXT "));
        bank().categories[1].questions[0].answers[0].explanations.setText(2, QString()); // a right answer's
        auto *filter = window()->findChild<QComboBox *>(QStringLiteral("lackingFilter"));
        // One entry for each of the three languages and a first one, index 0, that shows
        // everything.
        QCOMPARE(filter->count(), 4);
        // Gives the numbers of the visible rows as they are in the full list. Rows are hidden, not
        // removed, so choose() still takes the same numbers.
        const auto shownRows = [](const EditWidget *list) {
            QList<int> rows;
            for (int row = 0; row < rowsOf(list)->count(); ++row) {
                if (!rowsOf(list)->isRowHidden(row))
                    rows << row;
            }
            return rows;
        };
        filter->setCurrentIndex(filter->findText(QStringLiteral("what lacks EE")));
        // A category stays visible if anything below it lacks the language. The first one is
        // complete and is hidden.
        QCOMPARE(shownRows(categories), QList<int>{1});
        choose(categories, 1);
        click(categories, QStringLiteral("select"));
        // Both questions stay, one for its answer's text and the other for the explanation. In the
        // second question just the answer at row 2 has a gap.
        QCOMPARE(shownRows(questions), (QList<int>{0, 1}));
        choose(questions, 1);
        click(questions, QStringLiteral("select"));
        QCOMPARE(shownRows(answers), QList<int>{2});
        // Translated, the answer leaves the list.
        choose(answers, 2);
        click(answers, QStringLiteral("edit"));
        // Index 2 of the language box is Estonian. It must be set before the text is typed, or the
        // text would go to German.
        child<QComboBox>(elementEditor(), QStringLiteral("language"))->setCurrentIndex(2);
        typeAndConfirm(QStringLiteral("Kolmas vastus"));
        QVERIFY(shownRows(answers).isEmpty());
        // Nothing lacks German, so even the categories are empty; index 0 then brings back all
        // four answers.
        filter->setCurrentIndex(filter->findText(QStringLiteral("what lacks DE")));
        QVERIFY(shownRows(categories).isEmpty());
        filter->setCurrentIndex(0);
        QCOMPARE(shownRows(answers).size(), 4);
    }

    void saveWarnsOfQuestionsTheQuizWouldShowWrongly()
    {
        openSampleBank();
        // Takes away the question's one right answer. The state has to be set by hand, since the
        // save goes by it and the test does not use the element window, which would do so.
        Answer &right = bank().categories[0].questions[1].answers[0];
        right.setTrue(false);
        right.state = Changed;
        QVERIFY(controller->onSaveDatabase());
        QVERIFY2(window()->statusBar()->currentMessage().startsWith(
                     QStringLiteral("Saved 1 change(s) to %1. 1 question(s) would show wrongly in the quiz")
                         .arg(QDir::toNativeSeparators(path()))),
                 qPrintable(window()->statusBar()->currentMessage()));
        // Asked through bank() again, because the save reads the bank anew and the reference from
        // before may point at nothing.
        QVERIFY(!bank().categories[0].questions[1].answers[0].isTrue());
    }

    // With Find and Check open, the window still fits 1024x768 and a full-HD screen at twice the
    // scale (960x540 less the title bar and a panel), a long status message does not widen it, and its
    // other windows open centred on it.
    void windowFitsSmallScreens()
    {
        openSampleBank();
        trigger(QStringLiteral("find"));
        trigger(QStringLiteral("check"));
        // Long texts of 360 and 400 characters fill the places that could push the window wider,
        // while both side panels are open.
        window()->setUnreachable(QStringLiteral("a reason ").repeated(40));
        window()->setChangedElsewhere(true);
        window()->statusBar()->showMessage(QStringLiteral("a message ").repeated(40));
        QApplication::processEvents();
        // The larger of what the layout needs and what is set as the minimum decides how small the
        // window can get, so both enter.
        const QSize needed = window()->minimumSizeHint().expandedTo(window()->minimumSize());
        QVERIFY2(needed.width() <= 960 && needed.height() <= 480,
                 qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
        // A window cannot be made smaller than its minimum, so getting exactly this size back
        // proves that it fits.
        window()->resize(960, 480);
        QApplication::processEvents();
        QCOMPARE(window()->size(), QSize(960, 480));

        // Another window of the editor opens over it.
        click(categories, QStringLiteral("add"));
        const QPoint off = elementEditor()->geometry().center() - window()->frameGeometry().center();
        // A few pixels are allowed, as halving odd sizes rounds.
        QVERIFY2(off.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
        click(elementEditor(), QStringLiteral("abort"));
    }

    void menuBarHoldsEveryMenu()
    {
        // The window is started without opening the bank, so that the menus can first be seen
        // waiting for one.
        writeSampleBank(path());
        startWindow();
        QMenuBar *bar = window()->menuBar();
        QStringList titles;
        for (const QAction *menu : bar->actions())
            titles << menu->text();
        // The letter after each & is the menu's key, and no two menus share one: F, E, L, I, x, t,
        // B and H. A new menu has to find a letter that is free.
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Language", "&Import", "E&xport", "Ex&tras", "&Bank",
                                      "&Help"}));
        // The menus that need a bank wait for one, on the menu bar as on the tool bar.
        QVERIFY(!bar->actions().at(3)->isEnabled());
        controller->openDatabaseAt(path());
        QVERIFY(bar->actions().at(3)->isEnabled());
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // F10 reaches the menu bar through the active window, hence the wait before. The active
        // menu is cleared again so that it does not take the keys of what follows.
        QTest::keyClick(window(), Qt::Key_F10);
        QCOMPARE(bar->activeAction(), bar->actions().constFirst());
        bar->setActiveAction(nullptr);

        // Help, About names the licence.
        DialogScript dialogs;
        // The answer must be prepared before the action. The message box blocks until it is
        // answered, so there would be no chance to do it afterwards.
        dialogs.acknowledgeMessage();
        trigger(QStringLiteral("about"));
        QVERIFY2(dialogs.requests().value(0).text.contains(QStringLiteral("GPL-3.0-or-later")),
                 qPrintable(dialogs.requests().value(0).text));
    }

    void listsWorkOnTheChosenRowAndSaveKeepsThePlace()
    {
        openSampleBank();
        choose(categories, 1);
        click(categories, QStringLiteral("select"));
        choose(questions, 1);
        click(questions, QStringLiteral("select"));
        // No answer chosen yet: what would act on one cannot be pressed.
        for (const QString &button : {QStringLiteral("edit"), QStringLiteral("delete")})
            QVERIFY(!child<QPushButton>(answers, button)->isEnabled());

        // A new answer is the chosen one: Edit opens it.
        click(answers, QStringLiteral("add"));
        typeAndConfirm(QStringLiteral("Neue Antwort"));
        QCOMPARE(answers->currentRow(), 4);
        click(answers, QStringLiteral("edit"));
        auto *firstText = child<QLineEdit>(elementEditor(), QStringLiteral("firstText"));
        QCOMPARE(firstText->text(), QStringLiteral("Neue Antwort"));

        // Left in another language, the element window opens again in the lists' one, and says which.
        child<QComboBox>(elementEditor(), QStringLiteral("language"))->setCurrentIndex(2);
        // A label beside the field tells the language being edited. Index 2 is EE; when the window
        // opens again it starts with the lists' language, index 0.
        QCOMPARE(labelText(elementEditor(), QStringLiteral("firstTextLanguage")), QStringLiteral("in EE"));
        click(elementEditor(), QStringLiteral("abort"));
        click(answers, QStringLiteral("edit"));
        QCOMPARE(child<QComboBox>(elementEditor(), QStringLiteral("language"))->currentIndex(), 0);
        QCOMPARE(labelText(elementEditor(), QStringLiteral("firstTextLanguage")), QStringLiteral("in DE"));
        click(elementEditor(), QStringLiteral("abort"));

        // A save keeps the place, the new answer one row up once the answer above it is gone.
        choose(answers, 1);
        // Answer 1 is marked and removed by the save, so the chosen answer at row 4 must be found
        // again at row 3. Keeping the row number would choose another element or none.
        click(answers, QStringLiteral("delete"));
        choose(answers, 4);
        trigger(QStringLiteral("save"));
        QCOMPARE(categories->currentRow(), 1);
        QCOMPARE(questions->currentRow(), 1);
        QCOMPARE(answers->currentRow(), 3);
        QCOMPARE(texts(answers).at(3), QStringLiteral("Neue Antwort"));
        // The two changes are the one deletion and the one addition.
        QCOMPARE(window()->statusBar()->currentMessage(),
                 QStringLiteral("Saved 2 change(s) to %1.").arg(QDir::toNativeSeparators(path())));
    }

    // For an element window that is already open. The parameter keeps Qt Test from running this
    // slot as a test.
    void typeAndConfirm(const QString &text)
    {
        auto *field = child<QLineEdit>(elementEditor(), QStringLiteral("firstText"));
        field->setText(text);
        // Setting a text from code does not raise this signal, which a user's typing does on
        // leaving the field, so it is raised by hand before confirming.
        emit field->editingFinished();
        click(elementEditor(), QStringLiteral("confirm"));
    }

    // The buttons of the language editor work on the current row, so the row is set first.
    void clickLanguage(int row, const QString &button)
    {
        child<QListWidget>(languageEditor(), QStringLiteral("list"))->setCurrentRow(row);
        click(languageEditor(), button);
    }

    // The action's text names the step that would be undone, so a test can tell which edit was
    // recorded last.
    QString undoText() const { return window()->findChild<QAction *>(QStringLiteral("undo"))->text(); }
    bool mayUndo() const { return window()->findChild<QAction *>(QStringLiteral("undo"))->isEnabled(); }
    bool mayRedo() const { return window()->findChild<QAction *>(QStringLiteral("redo"))->isEnabled(); }

    void undoAndRedoRestoreTheWholeBank_data()
    {
        // Each row carries the edit itself as a function. It captures the test object and not the
        // lists, so it uses the lists of the window that the test opens later, long after this
        // table was filled.
        QTest::addColumn<std::function<void()>>("edit");
        // How many undo steps the edit must leave. Too few would join separate edits; too many
        // would make the user undo one edit twice.
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("lastStep");
        QTest::newRow("question edited") << std::function<void()>([this] {
            choose(questions, 1);
            click(questions, QStringLiteral("edit"));
            typeAndConfirm(QStringLiteral("Frage eins, geändert"));
        }) << 1 << "Undo edit of question \"Frage eins, geändert\"";
        // The box for the right answer writes at once, so it leaves a step even though the window
        // is aborted.
        QTest::newRow("right box, then aborted") << std::function<void()>([this] {
            choose(answers, 2);
            click(answers, QStringLiteral("edit"));
            child<QCheckBox>(elementEditor(), QStringLiteral("correct"))->click();
            click(elementEditor(), QStringLiteral("abort"));
        }) << 1 << "Undo edit of answer \"Answer 2 DE\"";
        // Two changes in one opening of the element window join into one step, which is named
        // after the text as it was in the end.
        QTest::newRow("right box and text, one opening") << std::function<void()>([this] {
            choose(answers, 1);
            click(answers, QStringLiteral("edit"));
            child<QCheckBox>(elementEditor(), QStringLiteral("correct"))->click();
            typeAndConfirm(QStringLiteral("Õun"));
        }) << 1 << "Undo edit of answer \"Õun\"";
        // Marking and lifting are two steps, although the second seems to take back the first: the
        // category goes from unchanged to changed on the way.
        QTest::newRow("deletion mark, lifted") << std::function<void()>([this] {
            choose(categories, 1);
            click(categories, QStringLiteral("delete"));
            click(categories, QStringLiteral("delete"));
        }) << 2 << "Undo lifted deletion mark on category \"Plants DE\"";
        // Adding and naming count as one step, so undo does not leave a category with a
        // placeholder name behind.
        QTest::newRow("category added and named") << std::function<void()>([this] {
            click(categories, QStringLiteral("add"));
            typeAndConfirm(QStringLiteral("Weltraum"));
        }) << 1 << "Undo addition of category \"Weltraum\"";
        // Two additions and one removal make three steps. Row 4 is "Süß", the first one added
        // after the four saved answers.
        QTest::newRow("unsaved answer removed") << std::function<void()>([this] {
            click(answers, QStringLiteral("add"));
            typeAndConfirm(QStringLiteral("Süß"));
            click(answers, QStringLiteral("add"));
            typeAndConfirm(QStringLiteral("Sauer"));
            choose(answers, 4);
            click(answers, QStringLiteral("delete"));
        }) << 3 << "Undo removal of answer \"Süß\"";
        // The language window must be active for Return to reach the code field. The recoding and
        // the mark are a step each, and the last is named by the language's code.
        QTest::newRow("language recoded and marked") << std::function<void()>([this] {
            trigger(QStringLiteral("configure"));
            languageEditor()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(languageEditor()));
            clickLanguage(1, QStringLiteral("Edit"));
            auto *code = child<QLineEdit>(languageEditor(), QStringLiteral("code"));
            code->setText(QStringLiteral("GB"));
            QTest::keyClick(code, Qt::Key_Return);
            clickLanguage(2, QStringLiteral("delete"));
        }) << 2 << "Undo deletion mark on language EE";
        // An import may bring many elements and still is one step.
        QTest::newRow("import") << std::function<void()>([this] {
            controller->importer()->openCSVFileAt(writtenExample(ExampleFiles::Example::SingleLanguageCsv),
                                                  2);
        }) << 1 << "Undo import of 1 category(ies)";
        // With a language marked, the import aligns the bank's own texts too.
        QTest::newRow("import aligning the bank") << std::function<void()>([this] {
            trigger(QStringLiteral("configure"));
            clickLanguage(2, QStringLiteral("delete"));
            controller->importer()->openCSVFileAt(writtenExample(ExampleFiles::Example::SingleLanguageCsv),
                                                  2);
        }) << 2 << "Undo import of 1 category(ies)";
    }

    // Each kind of edit, undone step by step and done again, leaves the bank exactly as before and after
    // it, change states included.
    void undoAndRedoRestoreTheWholeBank()
    {
        QFETCH(std::function<void()>, edit);
        QFETCH(int, steps);
        QFETCH(QString, lastStep);
        openSampleBank();
        // A dump of the whole bank, taken before and after, is compared instead of single fields,
        // so that a side effect of an undo somewhere else also shows.
        const QStringList before = dumpBank(bank());
        QVERIFY(!mayUndo() && !window()->isWindowModified());
        edit();
        const QStringList after = dumpBank(bank());
        // Makes sure the edit did something. Otherwise undoing it would pass without having been
        // tested.
        QVERIFY(after != before);
        QCOMPARE(undoText(), lastStep);
        QCOMPARE(window()->windowHandle()->title(), QStringLiteral("Lumora Database Editor v2.6.2f4*"));
        // The second round repeats it on a bank that was already undone and redone once, where a
        // step that did not restore its own record would fail.
        for (int round = 0; round < 2; ++round) {
            for (int step = 0; step < steps; ++step) {
                QVERIFY(mayUndo());
                QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
            }
            // After exactly the expected number of steps nothing is left to undo, and the window
            // no longer counts as modified, so closing it would ask nothing.
            QVERIFY(!mayUndo());
            QCOMPARE(dumpBank(bank()), before);
            QVERIFY(!window()->isWindowModified());
            for (int step = 0; step < steps; ++step)
                QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            // Nothing is left to do again, and the undo text names the same last step as right
            // after the edit.
            QVERIFY(!mayRedo());
            QCOMPARE(dumpBank(bank()), after);
            QCOMPARE(undoText(), lastStep);
        }
    }

    void undoShowsTheStepAndSavingEndsTheHistory()
    {
        openSampleBank();
        choose(questions, 1);
        // Marks a question, then moves to the other category so that the step's place is out of
        // sight.
        click(questions, QStringLiteral("delete"));
        choose(categories, 1);
        click(categories, QStringLiteral("select"));
        trigger(QStringLiteral("undo"));
        // Undo brings the user back to where the change happened; otherwise it would alter
        // something not on display.
        QCOMPARE(categories->currentRow(), 0);
        QCOMPARE(questions->currentRow(), 1);
        QCOMPARE(decoration(questions, 1), QColor(Qt::green));
        trigger(QStringLiteral("redo"));
        QCOMPARE(decoration(questions, 1), QColor(Qt::red));

        // A new edit drops what could be done again; a save writes what the steps left.
        trigger(QStringLiteral("undo"));
        // Undo chose the second question again, so it is that question's first answer that is
        // marked here.
        choose(answers, 0);
        click(answers, QStringLiteral("delete"));
        QVERIFY(!mayRedo());
        QVERIFY(controller->onSaveDatabase());
        // A save ends the history: the bank was read anew, and the earlier steps no longer fit it.
        QVERIFY(!mayUndo() && !window()->isWindowModified());
        // The deletion of the question had been undone before the save, so both questions are
        // there, and the second has 3 of its 4 answers left.
        QCOMPARE(bank().categories[0].questions.size(), 2);
        QCOMPARE(bank().categories[0].questions[1].answers.size(), 3);
    }

    void unsavedElementsAreRemovedAtOnce()
    {
        openSampleBank();
        // No answer is prepared. The script fails on any question, so removing unsaved elements
        // must go without asking.
        DialogScript dialogs;
        click(categories, QStringLiteral("add"));
        elementEditor()
            ->findChild<QLineEdit *>(QStringLiteral("firstText"))
            ->setText(QStringLiteral("Space"));
        emit elementEditor()->findChild<QLineEdit *>(QStringLiteral("firstText"))->editingFinished();
        click(elementEditor(), QStringLiteral("confirm"));
        QCOMPARE(texts(categories).last(), QStringLiteral("Space"));
        // Cyan marks an element that the file does not have yet.
        QCOMPARE(decoration(categories, 2), QColor(Qt::cyan));

        // Its questions on display, with an unsaved one open in the editor.
        choose(categories, 2);
        click(categories, QStringLiteral("select"));
        // Builds a chain of unsaved elements, category, question and answer, and leaves the last
        // open in the element window. Removing the topmost must clear away everything below it.
        click(questions, QStringLiteral("add"));
        QVERIFY(elementEditor()->isVisible());
        click(elementEditor(), QStringLiteral("confirm"));
        choose(questions, 0);
        click(questions, QStringLiteral("select"));
        click(answers, QStringLiteral("add"));
        QVERIFY(elementEditor()->isVisible());

        choose(categories, 2);
        click(categories, QStringLiteral("delete"));
        // A new element has no row in the file to be deleted, so it leaves the list at once
        // instead of being marked.
        QCOMPARE(bank().categories.size(), 2);
        QCOMPARE(texts(categories).size(), 2);
        QVERIFY(!questions->isEnabled() && texts(questions).isEmpty());
        QVERIFY(!answers->isEnabled() && texts(answers).isEmpty());
        QVERIFY(!elementEditor()->isVisible());
        // The element behind the window is gone. Confirming must neither write to it nor bring it
        // back.
        click(elementEditor(), QStringLiteral("confirm")); // writes into nothing
        QCOMPARE(bank().categories.size(), 2);
    }

    // A double click on "Delete" removes one unsaved element: the row that moves up is not chosen.
    void deletingAnUnsavedElementChoosesNoRow()
    {
        openSampleBank();
        // The two new categories stand at rows 2 and 3. When the first is removed, the second
        // moves up into row 2, right where the second click would hit.
        for (const QString &name : {QStringLiteral("One DE"), QStringLiteral("Two DE")}) {
            click(categories, QStringLiteral("add"));
            typeAndConfirm(name);
        }
        choose(categories, 2);
        click(categories, QStringLiteral("delete"));
        click(categories, QStringLiteral("delete"));
        // Nothing was chosen after the first removal, so the second click found nothing to delete.
        QCOMPARE(texts(categories), (QStringList{"Animals DE", "Plants DE", "Two DE"}));
    }

    void workStartsInTheCategoryListAndAnExportIsSaid()
    {
        openSampleBank();
        // The keyboard can be used right after opening, without a click first.
        QCOMPARE(window()->focusWidget(), rowsOf(categories));
        DialogScript dialogs;
        // The name is given without an ending; the export adds ".csv".
        dialogs.answerSaveFile(path(QStringLiteral("out")));
        trigger(QStringLiteral("exportCsv"));
        QVERIFY(QFile::exists(path(QStringLiteral("out.csv"))));
        QVERIFY(window()->statusBar()->currentMessage().endsWith(QStringLiteral("was written.")));
        // The file name gives the message its room.
        QVERIFY(!child<QLabel>(window(), QStringLiteral("fileName"))->isVisible());
    }

    void elementEditorAlignsTextsWithTheSavedLanguages()
    {
        openSampleBank();
        Answer &answer = bank().categories[0].questions[0].answers[1];
        // Leaves out the middle language, so the texts no longer stand at the same index as their
        // languages. Anything that goes by position would show Estonian for English.
        answer.texts = {answer.texts.at(0), answer.texts.at(2)}; // no English text
        answer.explanations.clear();
        choose(answers, 1);
        click(answers, QStringLiteral("edit"));
        PopUpEditor *editor = elementEditor();
        auto *language = child<QComboBox>(editor, QStringLiteral("language"));
        auto *text = child<QLineEdit>(editor, QStringLiteral("firstText"));
        auto *explanation = child<QLineEdit>(editor, QStringLiteral("secondText"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edit the Answer"));
        QCOMPARE(text->text(), QStringLiteral("Answer 1 DE"));
        language->setCurrentIndex(1);
        // A missing text is shown as the placeholder, here for the answer and for its explanation.
        QCOMPARE(text->text(), QStringLiteral(" SAMPLE TEXT "));
        QCOMPARE(explanation->text(), QStringLiteral(" SAMPLE TEXT "));
        text->setText(QStringLiteral("Answer 1 EN"));
        emit text->editingFinished();
        click(editor, QStringLiteral("confirm"));

        QCOMPARE(answer.state, int(Changed));
        // Confirming fills the gap in the order of the languages, so the English text with
        // language id 2 is back at index 1. It is New rather than Changed, because the file has no
        // such row to change. The explanations, which were empty, are three again.
        QCOMPARE(answer.texts.size(), 3);
        QCOMPARE(answer.texts.at(1).langId, 2);
        QCOMPARE(answer.texts.at(1).text, QStringLiteral("Answer 1 EN"));
        QCOMPARE(answer.texts.at(1).state, int(New));
        QCOMPARE(answer.explanations.size(), 3);
        QCOMPARE(decoration(answers, 1), QColor(Qt::yellow));
    }

    void elementEditorWorksByKeyboard()
    {
        openSampleBank();
        choose(answers, 0);
        click(answers, QStringLiteral("edit"));
        PopUpEditor *editor = elementEditor();
        QCOMPARE(child<QCheckBox>(editor, QStringLiteral("correct"))->text(), QStringLiteral("Is correct!"));
        QApplication::setActiveWindow(editor);
        // Tab walks the window as it is laid out.
        QWidget *expected[] = {child<QComboBox>(editor, QStringLiteral("language")),
                               child<QLineEdit>(editor, QStringLiteral("firstText")),
                               child<QLineEdit>(editor, QStringLiteral("secondText")),
                               child<QCheckBox>(editor, QStringLiteral("correct")),
                               child<QPushButton>(editor, QStringLiteral("confirm")),
                               child<QPushButton>(editor, QStringLiteral("abort"))};
        expected[0]->setFocus();
        // Checks the focus first and then presses Tab, so the last Tab leaves the final control
        // without being looked at.
        for (QWidget *widget : expected) {
            QCOMPARE(QApplication::focusWidget(), widget);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Ctrl+Return confirms what is being typed; Escape aborts.
        auto *text = child<QLineEdit>(editor, QStringLiteral("firstText"));
        text->setFocus();
        text->setText(QStringLiteral("Typed"));
        // No signal for finished editing was raised here; Ctrl+Return has to take over the text as
        // it stands in the field.
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!editor->isVisible());
        QCOMPARE(bank().categories[0].questions[0].answers[0].texts.first().text, QStringLiteral("Typed"));
        // The window is reused and not built anew, so the same pointer is still good after it was
        // closed.
        click(answers, QStringLiteral("edit"));
        QApplication::setActiveWindow(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!editor->isVisible());
    }

    void listsWorkByKeyboard()
    {
        openSampleBank();
        QApplication::setActiveWindow(window());
        rowsOf(categories)->setFocus();
        // The row the keyboard is on, not chosen yet.
        rowsOf(categories)->clearSelection();
        // Moves the keyboard's row without selecting it, the state a list is in when the user
        // walks it with Ctrl and the arrow keys.
        rowsOf(categories)->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        // Return works on the row the keyboard is on: it shows the two questions and selects that
        // row, so that what is chosen and what is displayed agree.
        QTest::keyClick(rowsOf(categories), Qt::Key_Return);
        QCOMPARE(texts(questions).size(), 2);
        QCOMPARE(rowsOf(categories)->selectedItems().size(), 1);
        QCOMPARE(rowsOf(categories)->row(rowsOf(categories)->selectedItems().first()), 1);
        // Delete, F2 and Insert stand for the buttons: mark, open in the element window, add.
        QTest::keyClick(rowsOf(categories), Qt::Key_Delete);
        QCOMPARE(bank().categories[1].state, int(Deleted));
        QTest::keyClick(rowsOf(categories), Qt::Key_F2);
        QVERIFY(elementEditor()->isVisible());
        QTest::keyClick(rowsOf(categories), Qt::Key_Insert);
        QCOMPARE(bank().categories.size(), 3);
        QCOMPARE(bank().categories.last().state, int(New));
    }

    void confirmingLiftsADeletionMark()
    {
        openSampleBank();
        choose(questions, 1);
        click(questions, QStringLiteral("delete"));
        QCOMPARE(bank().categories[0].questions[1].state, int(Deleted));
        // Opening a marked element and confirming it counts as wanting to keep it, even with
        // nothing changed. It becomes Changed, not unchanged.
        click(questions, QStringLiteral("edit"));
        click(elementEditor(), QStringLiteral("confirm"));
        QCOMPARE(bank().categories[0].questions[1].state, int(Changed));
    }

    void rightAnswerBoxIsWrittenAtOnceAndSurvivesAbort()
    {
        openSampleBank();
        choose(answers, 2);
        click(answers, QStringLiteral("edit"));
        auto *text = child<QLineEdit>(elementEditor(), QStringLiteral("firstText"));
        text->setText(QStringLiteral("Typed, then aborted"));
        emit text->editingFinished();
        // The text waits for "confirm", but the box writes at once. After "abort" the answer is
        // right and changed, and its text is the old one.
        child<QCheckBox>(elementEditor(), QStringLiteral("correct"))->click();
        click(elementEditor(), QStringLiteral("abort"));
        const Answer &answer = bank().categories[0].questions[0].answers[2];
        QVERIFY(answer.isTrue());
        QCOMPARE(answer.state, int(Changed));
        QCOMPARE(answer.texts.first().text, QStringLiteral("Answer 2 DE"));
    }

    void textOfALanguageAddedSinceTheSaveIsNotStored()
    {
        openSampleBank();
        // A language that was not saved has the id -1, so a text could not be tied to it in the
        // file.
        languageType added(-1, QStringLiteral("FI"));
        added.state = New;
        bank().languages.append(added);
        controller->mainWindow()->onNewDataBase(&bank()); // shown anew, as after an open
        choose(categories, 0);
        click(categories, QStringLiteral("edit"));
        auto *language = child<QComboBox>(elementEditor(), QStringLiteral("language"));
        auto *text = child<QLineEdit>(elementEditor(), QStringLiteral("firstText"));
        QCOMPARE(language->count(), 4);
        // The added language is offered as the fourth entry, but there is no text to show for it,
        // so the field keeps what it had.
        language->setCurrentIndex(3);
        QCOMPARE(text->text(), QStringLiteral("Animals DE")); // the previous language's text stays
        text->setText(QStringLiteral("Eläimet"));
        emit text->editingFinished();
        click(elementEditor(), QStringLiteral("confirm"));
        // The text is dropped without a message: the category still has its three texts and none
        // of them took it over.
        QCOMPARE(bank().categories[0].texts.size(), 3);
        for (const LanguageText &entry : bank().categories[0].texts)
            QVERIFY(entry.text != QLatin1String("Eläimet"));
    }

    void languageLimit_data()
    {
        QTest::addColumn<bool>("limitLifted");
        QTest::newRow("three languages, limit in force") << false;
        QTest::newRow("started with -NLL") << true;
    }

    void languageLimit()
    {
        QFETCH(bool, limitLifted);
        // The switch has to be set before the window is built; init() had just put it back to the
        // limited state.
        startedWithLanguageLimitSwitch(limitLifted);
        openSampleBank();
        LangEditor *editor = languageEditor();
        auto *add = child<QPushButton>(editor, QStringLiteral("Add"));
        auto *rows = child<QListWidget>(editor, QStringLiteral("list"));
        // The bank has three languages, which is where the limit lies, so "Add" is available only
        // with the limit lifted.
        QCOMPARE(add->isEnabled(), limitLifted);

        // Two languages: one "Add" makes the third, which then counts.
        bank().languages.removeLast();
        // The list was changed from outside, so the editor is given it again to count the
        // languages anew.
        editor->newLangReference(&bank().languages);
        QVERIFY(add->isEnabled());
        add->click();
        QCOMPARE(rows->count(), 3);
        QCOMPARE(rows->item(2)->text(), QStringLiteral("EXPL"));
        QCOMPARE(rows->item(2)->data(Qt::DecorationRole).value<QColor>(), QColor(Qt::cyan));
        // The language added now brings the count back to three and the limit takes hold again,
        // before any save.
        QCOMPARE(add->isEnabled(), limitLifted);
        rows->setCurrentRow(2);
        // It is not saved yet, so it disappears instead of being marked, and room for another one
        // is free again.
        click(editor, QStringLiteral("delete")); // a new language goes at once
        QCOMPARE(rows->count(), 2);
        QVERIFY(add->isEnabled());
    }

    void languageCodeEdit()
    {
        openSampleBank();
        trigger(QStringLiteral("configure"));
        LangEditor *editor = languageEditor();
        // The Return key below goes to the focused field of the active window, so the test waits
        // until the window is active.
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        auto *rows = child<QListWidget>(editor, QStringLiteral("list"));
        auto *code = child<QLineEdit>(editor, QStringLiteral("code"));
        rows->setCurrentRow(2);
        click(editor, QStringLiteral("Edit"));
        QCOMPARE(code->text(), QStringLiteral("EE"));
        code->setText(QStringLiteral("ET"));
        // Return takes over the code and locks the field again, so it cannot be changed without
        // choosing "Edit" once more.
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(bank().languages.at(2).countryCode, QStringLiteral("ET"));
        QCOMPARE(bank().languages.at(2).state, int(Changed));
        QCOMPARE(rows->item(2)->data(Qt::DecorationRole).value<QColor>(), QColor(Qt::yellow));
        QVERIFY(!code->isEnabled());
        // The standard-language box keeps the codes it had when the bank was shown.
        QCOMPARE(child<QComboBox>(window(), QStringLiteral("standardLanguage"))->itemText(2),
                 QStringLiteral("EE"));
    }

    void standardLanguageRelabelsListsAndEditor()
    {
        openSampleBank();
        choose(questions, 1);
        // The element window is left open on purpose: changing the standard language must also
        // change the language it edits.
        click(questions, QStringLiteral("edit"));
        // Index 2 is Estonian; all three lists show it at once, without opening the bank again.
        child<QComboBox>(window(), QStringLiteral("standardLanguage"))->setCurrentIndex(2);
        QCOMPARE(texts(categories), (QStringList{"Animals EE", "Plants EE"}));
        QCOMPARE(texts(questions).first(), QStringLiteral("Question 0 EE"));
        QCOMPARE(texts(answers).first(), QStringLiteral("Answer 0 EE"));
        QCOMPARE(child<QComboBox>(elementEditor(), QStringLiteral("language"))->currentIndex(), 2);
        QCOMPARE(child<QLineEdit>(elementEditor(), QStringLiteral("firstText"))->text(),
                 QStringLiteral("Question 1 EE"));
    }

    void unsavedChangesAreAskedForBeforeOpening_data()
    {
        // The buttons are passed as int, which a table column takes as it is; the test turns them
        // back.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("categoriesInFile");
        // The number of categories in the old file tells the answers apart: with "Save" the added
        // one makes three, with the other two it stays at two.
        QTest::newRow("save") << int(QMessageBox::Save) << true << 3;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << 2;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << 2;
    }

    void unsavedChangesAreAskedForBeforeOpening()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(int, categoriesInFile);
        openSampleBank();
        click(categories, QStringLiteral("add"));
        typeAndConfirm(QStringLiteral("Space"));
        QCOMPARE(labelText(window(), QStringLiteral("modified")), QStringLiteral("modified"));

        DialogScript dialogs;
        // The answers are prepared before the action, since the dialogs block until they are
        // answered.
        dialogs.answerSaveFile(path(QStringLiteral("other.sqlite")));
        dialogs.answerQuestion(QMessageBox::StandardButton(answer));
        trigger(QStringLiteral("newFile"));
        QCOMPARE(controller->fileName(), opened ? path(QStringLiteral("other.sqlite")) : path());
        // After "Cancel" the new file must not exist, even though a name for it was given.
        QCOMPARE(QFile::exists(path(QStringLiteral("other.sqlite"))), opened);
        QCOMPARE(savedCategories(path()), categoriesInFile);
    }

    void unsavedChangesAreAskedForBeforeQuitting_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("save") << int(QMessageBox::Save) << true;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
    }

    void unsavedChangesAreAskedForBeforeQuitting()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        openSampleBank();
        choose(categories, 1);
        click(categories, QStringLiteral("delete"));
        DialogScript dialogs;
        dialogs.answerQuestion(QMessageBox::StandardButton(answer));
        // close() returns false when the window refuses, which it must do on "Cancel" alone.
        QCOMPARE(window()->close(), closed);
        QCOMPARE(dialogs.requests().size(), 1);
        // Saving carries out the deletion and leaves one category. On the other answers the marked
        // category is still in memory.
        QCOMPARE(bank().categories.size(), answer == QMessageBox::Save ? 1 : 2);

        // Nothing left to ask about.
        if (!closed) {
            click(categories, QStringLiteral("delete"));
            click(categories, QStringLiteral("delete")); // back to Changed: still a change
            dialogs.answerQuestion(QMessageBox::Discard);
            QVERIFY(window()->close());
        }
    }

    void noQuestionWithoutChanges()
    {
        openSampleBank();
        DialogScript dialogs; // fails on any question
        dialogs.answerOpenFile(path());
        trigger(QStringLiteral("openFile"));
        QVERIFY(window()->close());
    }

    void failedSaveKeepsEveryEditOnScreen()
    {
        openSampleBank();
        {
            // The refusal is put into the bank file itself by another connection, so the editor's
            // own connection meets it in the middle of the save.
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path());
            QVERIFY(other.open());
            QVERIFY(WriteFault::refuseRows(QStringLiteral("category_lang"),
                                           QStringLiteral("category_text = 'Flowers'"),
                                           QStringLiteral("disk on fire"), other));
        }
        // Qt wants every object of a connection gone before the connection is removed, which is
        // why the block above ends first.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Two edits in different tables: a renamed category that will be refused and a marked
        // question that would go through on its own.
        choose(categories, 1);
        click(categories, QStringLiteral("edit"));
        auto *text = child<QLineEdit>(elementEditor(), QStringLiteral("firstText"));
        text->setText(QStringLiteral("Flowers"));
        emit text->editingFinished();
        click(elementEditor(), QStringLiteral("confirm"));
        choose(questions, 0);
        click(questions, QStringLiteral("delete"));

        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        QAction *save = window()->findChild<QAction *>(QStringLiteral("save"));
        save->trigger();
        QVERIFY(dialogs.requests().first().text.contains(QStringLiteral("disk on fire")));
        // The failure leaves the screen as it was: the new name, its yellow mark and the
        // question's deletion mark are there for another try.
        QCOMPARE(texts(categories), (QStringList{"Animals DE", "Flowers"}));
        QCOMPARE(decoration(categories, 1), QColor(Qt::yellow));
        QCOMPARE(bank().categories[0].questions[0].state, int(Deleted));
        QVERIFY(categories->isEnabled());
        const BankConnection::Scoped connection(path());
        // The file has the old name, read on a connection of its own: no part of the failed save
        // arrived.
        QCOMPARE(
            SqlQueries::scalar(QStringLiteral("SELECT category_text FROM category_lang WHERE lang_id = 1 "
                                              "AND category_id = 2"),
                               connection.database())
                .toString(),
            QStringLiteral("Plants DE"));

        // "Save" asked for on closing fails the same way: the window stays, with every edit.
        dialogs.answerQuestion(QMessageBox::Save);
        dialogs.acknowledgeMessage();
        QVERIFY(!window()->close());
        QVERIFY(window()->isVisible());
        QCOMPARE(texts(categories), (QStringList{"Animals DE", "Flowers"}));
        QCOMPARE(bank().categories[0].questions[0].state, int(Deleted));
    }

    void conflictsAreLeftToTheUser_data()
    {
        QTest::addColumn<bool>("saveOthers");
        QTest::newRow("keep editing") << false;
        QTest::newRow("save the other edits") << true;
    }

    // Another program deletes a question that is edited here: the save names it, and the user decides.
    void conflictsAreLeftToTheUser()
    {
        QFETCH(bool, saveOthers);
        openSampleBank();
        // Two edits, of which just one will collide. The other shows whether a save of the
        // remaining edits really writes them.
        bank().categories[0].questions[0].state = Changed;
        bank().categories[0].questions[0].texts.setText(0, QStringLiteral("Edited question"));
        bank().categories[1].state = Changed;
        bank().categories[1].texts.setText(0, QStringLiteral("Edited category"));
        window()->refreshView();
        {
            // Plays the other program, on its own connection: question 1 goes with its texts while
            // the window still has it in memory.
            const BankConnection::Scoped other(path());
            QSqlQuery(other.database())
                .exec(QStringLiteral("DELETE FROM question_lang WHERE question_id = 1"));
            QSqlQuery(other.database()).exec(QStringLiteral("DELETE FROM question WHERE question_id = 1"));
        }

        DialogScript dialogs;
        QStringList listed;
        // Puts a conflict's three columns into one line: the element, what the other did, and what
        // was done here.
        auto readList = [&listed](QDialog *dialog) {
            const auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("conflicts"));
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                const QTreeWidgetItem *item = list->topLevelItem(row);
                listed << item->text(0) + QStringLiteral(" | ") + item->text(1) + QStringLiteral(" | ") +
                              item->text(2);
            }
        };
        dialogs.answerDialog([&](QDialog *dialog) {
            readList(dialog);
            return int(saveOthers ? QDialog::Accepted : QDialog::Rejected);
        });
        // Going ahead brings a second dialog, which lists what was left out. It has to be prepared
        // too, or the script would fail on it.
        if (saveOthers) {
            dialogs.answerDialog([&](QDialog *dialog) {
                readList(dialog);
                return int(QDialog::Accepted);
            });
        }
        trigger(QStringLiteral("save"));
        const QString conflict =
            QStringLiteral("Question 1 \"Edited question\" | deleted it | you edited it");
        // Choosing to save shows the same conflict twice, once as a question and once as a report.
        QCOMPARE(listed, saveOthers ? (QStringList{conflict, conflict}) : QStringList{conflict});
        const BankConnection::Scoped connection(path());
        QCOMPARE(
            SqlQueries::scalar(QStringLiteral("SELECT category_text FROM category_lang WHERE category_id = 2 "
                                              "AND lang_id = 1"),
                               connection.database())
                .toString(),
            saveOthers ? QStringLiteral("Edited category") : QStringLiteral("Plants DE"));
        // Four questions in three languages are 12 texts; the other program deleted 3. The count
        // stays 9 in both cases, so the edit did not bring the deleted question back.
        QCOMPARE(SqlQueries::count(QStringLiteral("question_lang"), connection.database()), 9);
        // Kept editing: every edit is still there, unsaved; saved: the bank is the file's.
        QCOMPARE(hasUnsavedChanges(bank()), !saveOthers);
        QCOMPARE(bank().categories[0].questions.size(), saveOthers ? 1 : 2);
    }

    // Both add a category of one name: kept beside the other's as chosen, with nothing left out to list.
    void sameNamesAreKeptBothWhenChosen()
    {
        openSampleBank();
        Category added;
        added.state = New;
        // The same name in all languages, so that the two categories collide in each of them.
        for (const languageType &language : bank().languages)
            added.texts.append(LanguageText(language.id, QStringLiteral("Flüsse"), New));
        bank().categories.append(added);
        window()->refreshView();
        {
            Modell other;
            other.openDatabase(path());
            // The same category is saved first by another model, so the window's save meets a name
            // that is already there.
            other.getUserDataBase()->categories.append(added);
            QVERIFY(other.saveChangesToDataBase());
        }
        DialogScript dialogs;
        dialogs.answerDialog([](QDialog *dialog) {
            auto *keepBoth = dialog->findChild<QCheckBox *>(QStringLiteral("keepBoth"));
            // If the dialog has no such box it is turned down, so the count below fails instead of
            // the test crashing.
            if (!keepBoth)
                return int(QDialog::Rejected);
            keepBoth->setChecked(true);
            return int(QDialog::Accepted);
        });
        trigger(QStringLiteral("save"));
        const BankConnection::Scoped connection(path());
        // Two rows with the same name in one language: neither category replaced the other.
        QCOMPARE(SqlQueries::scalar(QStringLiteral("SELECT count(*) FROM category_lang WHERE category_text = "
                                                   "'Flüsse' AND lang_id = 1"),
                                    connection.database())
                     .toInt(),
                 2);
        QVERIFY(!hasUnsavedChanges(bank()));
    }

    // A learning platform's file comes in through the Import menu into the chosen language, with what
    // was left out said; the bank goes out through the Export menu in the chosen format and language.
    void learningPlatformFilesInAndOut()
    {
        openSampleBank();
        const QString gift = dir->filePath(QStringLiteral("kurs.gift"));
        // One question with a right answer and one essay question, which has no answers to choose
        // from and so cannot become a quiz question. The first must come in and the second must be
        // named.
        TestFiles::write(gift, "$CATEGORY: $course$/Eesti keel\n\nMis on õun? {=Apfel #Õige ~Birne}\n\n"
                               "::Essee:: Kirjuta.{}\n");
        DialogScript dialogs;
        // The first of three answers in the order they are needed: the language, the file, and the
        // message about what was left out.
        dialogs.answerDialog([](QDialog *dialog) {
            auto *language = dialog->findChild<QComboBox *>(QStringLiteral("platformLanguage"));
            language->setCurrentIndex(language->findText(QStringLiteral("EE")));
            return int(QDialog::Accepted);
        });
        dialogs.answerOpenFile(gift);
        dialogs.acknowledgeMessage();
        trigger(QStringLiteral("importPlatform"));
        QVERIFY(dialogs.requests().last().text.contains(QStringLiteral("(Essee): an essay question")));
        const Category &imported = bank().categories.last();
        // Language id 3 is Estonian. The text is looked up by id, since its index depends on how
        // the texts were aligned.
        QCOMPARE(imported.texts.text(imported.texts.indexOf(3)), QStringLiteral("Eesti keel"));
        const Question &question = imported.questions.first();
        QCOMPARE(question.texts.text(question.texts.indexOf(3)), QStringLiteral("Mis on õun?"));
        QVERIFY(question.answers.first().isTrue());
        QVERIFY(hasUnsavedChanges(bank()));

        const QString aiken = dir->filePath(QStringLiteral("out.txt"));
        // Only the format is set, so the export uses the language that the dialog offers first;
        // the expected text is German.
        dialogs.answerDialog([](QDialog *dialog) {
            auto *format = dialog->findChild<QComboBox *>(QStringLiteral("platformFormat"));
            format->setCurrentIndex(format->findData(int(PlatformFormat::Aiken)));
            return int(QDialog::Accepted);
        });
        dialogs.answerSaveFile(aiken);
        trigger(QStringLiteral("exportPlatform"));
        const QByteArray written = TestFiles::contentOf(aiken);
        QVERIFY2(written.startsWith("Question 0 DE\nA. Answer 0 DE\nB. Answer 1 DE\n"), written.constData());
        // The four sample questions and the imported one, all with their right answer in first
        // place.
        QCOMPARE(written.count("ANSWER: A"), 5);
    }

    // Bank, Statistics: the window lists what the quiz kept, and a double-click shows the question.
    void statisticsShowTheQuestionInTheLists()
    {
        openSampleBank();
        {
            const BankConnection::Scoped bankFile(BankAddress::fromText(path()), QStringLiteral("results"));
            QSqlQuery query(bankFile.database());
            // The sample bank has no tables for results, so they are created here the way the quiz
            // would need them in this kind of database.
            for (const QString &statement : ResponseTables::create(SqlDialect::of(bankFile.database())))
                QVERIFY(query.exec(statement));
            const qint64 questionId = bank().categories.at(1).questions.at(1).id;
            // Index 1 is the English text. The result is kept with the fingerprint of the text as
            // it was asked, so a result with another one would not count for this question.
            const QString text = bank().categories.at(1).questions.at(1).texts.text(1);
            QVERIFY(
                query.exec(QStringLiteral("INSERT INTO response VALUES (1, %1, '%2', '2026-12-18T08:00:00Z', "
                                          "'right', 4, 2, 'id-1', 'Mari')")
                               .arg(questionId)
                               .arg(ResponseTables::fingerprint(text))));
            // A result put in by plain SQL does not reach the running totals by itself. These
            // statements count them again for the question bound to them.
            for (const QString &statement : ResponseTables::recount()) {
                QVERIFY(query.prepare(statement));
                query.addBindValue(questionId);
                QVERIFY(query.exec());
            }
        }
        trigger(QStringLiteral("statistics"));
        auto *statistics = theWindow<StatisticsWindow>();
        QVERIFY(statistics);
        auto *table = statistics->findChild<QTableView *>(QStringLiteral("statisticsTable"));
        QCOMPARE(table->model()->rowCount(), 1);
        // Shown in the standard language, although the question was answered in English.
        QCOMPARE(table->model()->index(0, StatisticsModel::Question).data().toString(),
                 QStringLiteral("Question 1 DE"));
        emit table->doubleClicked(table->model()->index(0, StatisticsModel::Question));
        // The result belongs to the last question of the bank, so a jump to the wrong place cannot
        // look right by chance.
        QCOMPARE(rowsOf(categories)->currentRow(), 1);
        QCOMPARE(rowsOf(questions)->currentRow(), 1);
        statistics->close();
    }

    void changesOfAnotherProgramAreReadOrSaid_data()
    {
        QTest::addColumn<bool>("onServer");
        QTest::newRow("file") << false;
        QTest::newRow("server") << true;
    }

    void changesOfAnotherProgramAreReadOrSaid()
    {
        QFETCH(bool, onServer);
        // Stands before anything is opened, so a machine without a server leaves this row out and
        // still runs the one on a file.
        if (onServer)
            REQUIRE_TEST_SERVER();
        openSampleBank(onServer ? QStringLiteral("editor_watched") : QString());
        // Taken from the model, so the helpers below reach the same bank in both cases, a file
        // path or a server's address.
        const QString address = controller->bankModel()->fileName();
        choose(answers, 2);
        // The connection ends with each call, as if another program had written and closed.
        // Category 2 in language 1 is "Plants DE".
        const auto changeElsewhere = [&address](const QString &text) {
            const BankConnection::Scoped other(BankAddress::fromText(address), QStringLiteral("other"));
            QSqlQuery update(other.database());
            update.prepare(
                QStringLiteral("UPDATE category_lang SET category_text = ? WHERE category_id = 2 AND "
                               "lang_id = 1"));
            update.addBindValue(text);
            QVERIFY(update.exec());
        };
        // Out of reach: the file moved away, or the server refusing the bank's connections.
        const auto setReachable = [&](bool reachable) {
            // Moving the file away and back leaves its content alone, so nothing but the reach of
            // it changes.
            if (!onServer) {
                QVERIFY(reachable ? QFile::rename(path() + QStringLiteral(".away"), path())
                                  : QFile::rename(path(), path() + QStringLiteral(".away")));
                return;
            }
            // A connection to another database of the server is needed, since this one is about to
            // refuse connections.
            const BankConnection::Scoped admin(
                BankAddress::fromText(qEnvironmentVariable("LUMORA_TEST_POSTGRES")), QStringLiteral("admin"));
            QSqlQuery query(admin.database());
            QVERIFY(query.exec(QStringLiteral("ALTER DATABASE editor_watched ALLOW_CONNECTIONS %1")
                                   .arg(reachable ? QStringLiteral("true") : QStringLiteral("false"))));
            // Forbidding connections stops new ones only; those already open must be ended as
            // well. The order matters: the other way round, the editor could connect again in
            // between.
            QVERIFY(query.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                                              "datname = 'editor_watched'")));
        };
        // Nothing unsaved: the bank is read anew, and the same rows stay chosen.
        changeElsewhere(QStringLiteral("Plants, renamed elsewhere"));
        // The window notices the change by itself after a while, so the check is repeated until it
        // holds or time runs out.
        QTRY_COMPARE(texts(categories).at(1), QStringLiteral("Plants, renamed elsewhere"));
        QCOMPARE(rowsOf(categories)->currentRow(), 0);
        QCOMPARE(rowsOf(questions)->currentRow(), 0);
        QCOMPARE(rowsOf(answers)->currentRow(), 2);
        QCOMPARE(window()->statusBar()->currentMessage(),
                 QStringLiteral("Another program changed the bank; it was read anew."));

        // Typing in an element window: nothing is read while it is open, and the typing stays.
        QSignalSpy noticed(controller->bankModel(), &Modell::changedElsewhere);
        choose(questions, 1);
        click(questions, QStringLiteral("edit"));
        auto *field = child<QLineEdit>(elementEditor(), QStringLiteral("firstText"));
        field->setText(QStringLiteral("Typed while another program wrote"));
        changeElsewhere(QStringLiteral("Renamed while typing"));
        // First the change must have been noticed. Only then does the wait after it show that the
        // reading was held back, and not just late.
        QVERIFY(noticed.wait());
        QTest::qWait(600); // the window's next try
        QVERIFY(elementEditor()->isVisible());
        QCOMPARE(field->text(), QStringLiteral("Typed while another program wrote"));
        QCOMPARE(texts(categories).at(1), QStringLiteral("Plants, renamed elsewhere"));
        click(elementEditor(), QStringLiteral("abort"));
        // Closing the element window lets the postponed reading happen, without a further change
        // from outside.
        QTRY_COMPARE(texts(categories).at(1), QStringLiteral("Renamed while typing"));
        QCOMPARE(rowsOf(questions)->currentRow(), 1);

        // A bank that cannot be looked at is said, and what was read stays on display.
        auto *unreachable = child<QLabel>(window(), QStringLiteral("unreachable"));
        setReachable(false);
        // The label appears once an attempt to look at the bank failed; the lists keep what was
        // read last.
        QTRY_VERIFY(!unreachable->isHidden());
        QVERIFY2(unreachable->toolTip().startsWith(QStringLiteral("The bank cannot be reached: ")),
                 qPrintable(unreachable->toolTip()));
        QCOMPARE(texts(categories).at(1), QStringLiteral("Renamed while typing"));
        setReachable(true);
        // When the bank is back the label goes by itself. Nothing had changed meanwhile, so the
        // lists stay the same.
        QTRY_VERIFY(unreachable->isHidden());
        QCOMPARE(texts(categories).at(1), QStringLiteral("Renamed while typing"));

        // Unsaved edits: the window says so, and nothing is read.
        choose(answers, 2);
        click(answers, QStringLiteral("delete"));
        // With an unsaved mark, reading the bank anew would lose the user's work. So the change is
        // announced and the old name stays on display.
        QVERIFY(window()->isWindowModified());
        changeElsewhere(QStringLiteral("Renamed again"));
        QTRY_VERIFY(!child<QLabel>(window(), QStringLiteral("changedElsewhere"))->isHidden());
        QCOMPARE(texts(categories).at(1), QStringLiteral("Renamed while typing"));
    }

    void savedBankIsShownAnewFromTheFile()
    {
        openSampleBank();
        // The category whose questions are on display is the one that goes, so the lists below it
        // lose their owner.
        choose(categories, 0);
        click(categories, QStringLiteral("delete"));
        window()->findChild<QAction *>(QStringLiteral("save"))->trigger();
        QCOMPARE(texts(categories), QStringList{"Plants DE"});
        // After the save the remaining category is unchanged and takes the first row; the
        // questions are switched off, since nothing is selected.
        QCOMPARE(decoration(categories, 0), QColor(Qt::green));
        QVERIFY(!questions->isEnabled());
        const BankConnection::Scoped connection(path());
        QCOMPARE(SqlQueries::count(QStringLiteral("category"), connection.database()), 1);
    }

    void closingWhileEditingForgetsTheElement()
    {
        openSampleBank();
        choose(answers, 0);
        click(answers, QStringLiteral("edit"));
        // Two more windows are open when the file is closed, one of them holding an answer. Both
        // must go with the bank they work on.
        languageEditor()->show();
        window()->findChild<QAction *>(QStringLiteral("closeFile"))->trigger();
        QVERIFY(!elementEditor()->isVisible());
        QVERIFY(!languageEditor()->isVisible());
        QVERIFY(!categories->isEnabled());
        // The window still exists, hidden. Confirming it must find nothing to write into, and the
        // bank stays empty.
        click(elementEditor(), QStringLiteral("confirm")); // nothing to write into
        QCOMPARE(bank().categories.size(), 0);
    }

    void longWorkRunsBesideTheWindowShowingItsProgress()
    {
        openSampleBank();
        QListWidget *rows = rowsOf(categories);
        const int currentRow = rows->currentRow();
        WorkProgress progress;
        // Set in the window's thread and read in the work's, so it has to be atomic. The other
        // variables are touched by one thread at a time.
        std::atomic<bool> finish{false};
        Qt::HANDLE workThread = nullptr;
        QString shownStep;
        int shownValue = -1;
        // Set before the work starts, because runInBackground() returns only when the work is
        // done. The timer runs in the events handled meanwhile, late enough for the progress
        // dialog to be there.
        QTimer::singleShot(600, [&] {
            if (auto *dialog = window()->findChild<QDialog *>(QStringLiteral("backgroundWorkDialog"));
                dialog && dialog->isVisible()) {
                shownStep = dialog->findChild<QLabel *>()->text();
                shownValue = dialog->findChild<QProgressBar *>()->value();
            }
            // Plays an impatient user: a click on the other row and a key press, both to be
            // dropped while the work runs.
            clickRow(rows, 1 - currentRow);
            QTest::keyClick(rows, Qt::Key_Down);
            // Outside the condition above on purpose. If the dialog were not found, the work would
            // otherwise wait for ever and the test would hang.
            finish = true;
        });
        runInBackground(window(), {QStringLiteral("Saving ..."), QStringLiteral("Reading ...")}, progress,
                        [&] {
                            workThread = QThread::currentThreadId();
                            // The second step of the list, in 4 parts, of which one is done: the
                            // dialog must show "Reading ..." and 250, a quarter of 1000.
                            progress.startStep(1, 4);
                            progress.advance();
                            while (!finish)
                                QThread::msleep(5);
                        });
        // The work ran on another thread, which is what keeps the window drawing.
        QVERIFY(workThread != QThread::currentThreadId());
        QCOMPARE(shownStep, QStringLiteral("Reading ..."));
        QCOMPARE(shownValue, 250);
        QCOMPARE(rows->currentRow(), currentRow); // the user's input was dropped meanwhile
        // The waiting cursor is taken back, and the same click that was dropped before works
        // again.
        QVERIFY(!QApplication::overrideCursor());
        clickRow(rows, 1 - currentRow); // and taken again once the work is done
        QCOMPARE(rows->currentRow(), 1 - currentRow);
    }

    void failedOpenIsReported()
    {
        startWindow();
        // A file that exists but is no SQLite database. A missing one would not do, since opening
        // it makes a new bank.
        QFile garbage(path(QStringLiteral("garbage.sqlite")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("this is not a database, it only says so");
        garbage.close();
        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        controller->openDatabaseAt(garbage.fileName());
        QVERIFY(dialogs.requests().first().text.contains(QStringLiteral("not a question database")));
        // After a failed opening the lists stay off, as there is no bank behind them.
        QVERIFY(!categories->isEnabled());
    }

    void singleLanguageImportThroughItsDialog()
    {
        openSampleBank();
        window()->findChild<QAction *>(QStringLiteral("importSingleLanguage"))->trigger();
        auto *dialog = importDialog<ImportWidget>(QStringLiteral("singleLanguageImport"));
        QVERIFY(dialog->isVisible());
        QVERIFY(!categories->isEnabled()); // blocked while the dialog is open
        auto *import = child<QPushButton>(dialog, QStringLiteral("import"));
        // "Import" waits until a file that exists is chosen; the path of a missing one does not
        // free it.
        QVERIFY(!import->isEnabled());
        dialog->setPath(path(QStringLiteral("missing.csv")));
        QVERIFY(!import->isEnabled());
        {
            // The script ends with this block, once the file dialog is answered.
            DialogScript dialogs;
            dialogs.answerOpenFile(writtenExample(ExampleFiles::Example::SingleLanguageCsv));
            click(dialog, QStringLiteral("chooseFile"));
        }
        QVERIFY(import->isEnabled());
        // Index 1 is English, which decides where the file's texts go below.
        child<QComboBox>(dialog, QStringLiteral("language"))->setCurrentIndex(1);

        QList<QString> order;
        connect(dialog, &ImportWidget::aborted, this, [&order] { order << QStringLiteral("aborted"); });
        connect(dialog, &ImportWidget::done, this, [&order] { order << QStringLiteral("done"); });
        import->click();
        // The dialog closes and reports "aborted" before the import reports "done". Whoever
        // listens to both must not take the first for a failure.
        QCOMPARE(order.first(), QStringLiteral("aborted"));
        QCOMPARE(order.last(), QStringLiteral("done"));
        QVERIFY(!dialog->isVisible());
        QVERIFY(categories->isEnabled());
        // The two categories of the bank and the imported one, which is new and unsaved.
        QCOMPARE(texts(categories).size(), 3);
        QCOMPARE(decoration(categories, 2), QColor(Qt::cyan));
        // Aligned with the bank's languages: the file's English texts, sample texts in German and Estonian.
        QCOMPARE(bank().categories.last().texts.at(0).text, QStringLiteral(" SAMPLE TEXT "));
        QCOMPARE(bank().categories.last().texts.at(1).text, QStringLiteral("English"));
    }

    void multiLanguageDialogRows()
    {
        openSampleBank();
        window()->findChild<QAction *>(QStringLiteral("importMultiLanguage"))->trigger();
        auto *dialog = importDialog<MultiLangImportWidget>(QStringLiteral("multiLanguageImport"));
        auto *slider = child<QSlider>(dialog, QStringLiteral("languageCount"));
        auto *import = child<QPushButton>(dialog, QStringLiteral("import"));
        // The slider goes up to the number of languages in the bank, and each step adds a row with
        // a language box.
        QCOMPARE(slider->maximum(), 3);
        slider->setValue(3);
        const QList<QComboBox *> rows = dialog->findChildren<QComboBox *>();
        QCOMPARE(rows.size(), 3);
        QStringList labels;
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Lanugage ")))
                labels << label->text();
        }
        QCOMPARE(labels, (QStringList{"Lanugage 1", "Lanugage 2", "Lanugage 3"}));

        {
            DialogScript dialogs;
            dialogs.answerOpenFile(writtenExample(ExampleFiles::Example::MultiLanguageCsv));
            click(dialog, QStringLiteral("chooseFile"));
        }
        // The rows begin with different languages, so a file is all that is needed for a first
        // import.
        QCOMPARE(rows.at(2)->currentIndex(), 2); // rows start on successive languages
        QVERIFY(import->isEnabled());
        rows.at(2)->setCurrentIndex(1);
        // Two rows on one language would write two columns to the same texts, so "Import" is
        // locked until they differ again.
        QVERIFY(!import->isEnabled());
        rows.at(2)->setCurrentIndex(2);
        import->click();
        QVERIFY(!dialog->isVisible());
        // The example brings two categories, which follow the two of the bank.
        QCOMPARE(texts(categories).size(), 4);
        QCOMPARE(texts(categories).at(2), QStringLiteral("Deutsch"));
    }

    void quizAppDialogNeedsThreeLanguages()
    {
        writeSampleBank(path());
        startWindow();
        controller->openDatabaseAt(path());
        bank().languages.removeLast();
        // The language was taken out behind the window's back, so the bank is shown anew before
        // the dialog fills its boxes.
        window()->onNewDataBase(&bank());
        window()->findChild<QAction *>(QStringLiteral("importQuizApp"))->trigger();
        auto *dialog = importDialog<AlternativeImportWidget>(QStringLiteral("quizAppImport"));
        QStringList labels;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("German-->")) && labels.contains(QStringLiteral("Estonia->")));
        QFile file(path(QStringLiteral("quiz.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
        file.close();
        {
            DialogScript dialogs;
            dialogs.answerOpenFile(file.fileName());
            click(dialog, QStringLiteral("chooseFile"));
        }
        auto *import = child<QPushButton>(dialog, QStringLiteral("import"));
        const QList<QComboBox *> rows = dialog->findChildren<QComboBox *>();
        // Tries all four choices that two languages allow. The layout needs three different ones,
        // so none of them may free the button.
        for (int first = 0; first < 2; ++first) {
            for (int second = 0; second < 2; ++second) {
                rows.at(0)->setCurrentIndex(first);
                rows.at(1)->setCurrentIndex(second);
                QVERIFY(!import->isEnabled());
            }
        }
        // Closing the dialog without an import has to give the main window back.
        dialog->close();
        QVERIFY(categories->isEnabled());
    }

    void importProblemsAreSaid()
    {
        openSampleBank();
        DialogScript dialogs;
        // Two messages for three attempts: the second attempt names a file that does not exist and
        // passes in silence.
        dialogs.acknowledgeMessage();
        dialogs.acknowledgeMessage();
        QFile file(path(QStringLiteral("one-line.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file without a single line end has no line after its heading to read.
        file.write("no line end here;at all");
        file.close();
        controller->importer()->openCSVFileAt(file.fileName(), 1);
        controller->importer()->openAlternativeCSVFileAt(
            writtenExample(ExampleFiles::Example::SingleLanguageCsv) + QStringLiteral(".missing"),
            {1, 2, 3}); // no file: nothing
        QFile quizFile(path(QStringLiteral("quiz.csv")));
        QVERIFY(quizFile.open(QIODevice::WriteOnly));
        quizFile.write("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
        quizFile.close();
        // The file exists this time, but two languages are given where the layout needs three.
        controller->importer()->openAlternativeCSVFileAt(quizFile.fileName(), {1, 2});
        QCOMPARE(dialogs.requests().size(), 2);
        QCOMPARE(dialogs.requests().at(0).text, QStringLiteral("Is the File Empty?"));
        QCOMPARE(dialogs.requests().at(1).kind, Dialogs::Kind::Critical);
        QCOMPARE(dialogs.requests().at(1).title, QStringLiteral("Import Error!"));
        QCOMPARE(
            dialogs.requests().at(1).text,
            QStringLiteral(" You only use 2 but you need atleast 3 Languages \n to import Data from this CSV "
                           "Type! \n "));
        // None of the three attempts added anything to the two categories.
        QCOMPARE(texts(categories).size(), 2);
    }

    void importAfterTheFileWasClosedChangesNothing()
    {
        openSampleBank();
        window()->findChild<QAction *>(QStringLiteral("importSingleLanguage"))->trigger();
        window()->findChild<QAction *>(QStringLiteral("closeFile"))->trigger();
        // Calls the import as the dialog would, after the bank was closed under it. It must
        // neither fill the empty bank nor report a success.
        controller->importer()->openCSVFileAt(writtenExample(ExampleFiles::Example::SingleLanguageCsv), 1);
        QCOMPARE(bank().categories.size(), 0);
        QVERIFY(!window()->statusBar()->currentMessage().startsWith(QStringLiteral("Imported")));
    }

    void examplesFromTheExtrasMenu()
    {
        // No bank is opened: the examples do not depend on one. The names come without an ending,
        // and the right one for each kind is added.
        startWindow();
        DialogScript dialogs;
        dialogs.answerSaveFile(path(QStringLiteral("multi")));
        trigger(QStringLiteral("multiLanguageExample"));
        QVERIFY(QFile::exists(path(QStringLiteral("multi.csv"))));
        dialogs.answerSaveFile(path(QStringLiteral("bank")));
        trigger(QStringLiteral("sqlExample"));
        QVERIFY(QFile::exists(path(QStringLiteral("bank.sql"))));
        // An existing script is refused, so its dialog does not offer to replace it first.
        QVERIFY(dialogs.requests().last().fileOptions.testFlag(QFileDialog::DontConfirmOverwrite));
        // The script exists since the last step. It is refused with a message and stays as it was.
        dialogs.answerSaveFile(path(QStringLiteral("bank.sql")));
        dialogs.acknowledgeMessage();
        trigger(QStringLiteral("sqlExample"));
        QVERIFY(dialogs.requests().last().text.contains(QStringLiteral("already exists")));
    }

    // Runs quillstone without a display; returns its exit status.
    int runProgram(const QStringList &arguments, QString *said = nullptr)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these two the program cannot open a window, so a batch command that tried to
        // would fail here.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        // Output and error messages come together in one text, so a test need not know which
        // channel a message takes.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(QUILLSTONE_PROGRAM), arguments);
        if (!program.waitForFinished(60000))
            return -1;
        if (said)
            *said = QString::fromLocal8Bit(program.readAll());
        // A program that hung or crashed gives -1, which no test expects, so it cannot be mistaken
        // for a refusal with status 1.
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    // An import of the kind "single", "multi" or "quizapp", as its window starts it.
    void importInWindow(const QString &kind, const QString &file, const QList<qint64> &langIds)
    {
        // A single id and a list of ids lead to two different imports of the same name. Any kind
        // other than the first two goes to the quiz app's layout.
        if (kind == QLatin1String("single"))
            controller->importer()->openCSVFileAt(file, langIds.first());
        else if (kind == QLatin1String("multi"))
            controller->importer()->openCSVFileAt(file, langIds);
        else
            controller->importer()->openAlternativeCSVFileAt(file, langIds);
    }

    // The same import by quillstone in batch; returns its exit status.
    int importInBatch(const QString &kind, const QString &file, const QList<qint64> &langIds,
                      const QString &database, QString *said)
    {
        // The order of the ids is kept, since it says which part of the file belongs to which
        // language: {3, 1, 2} becomes "3,1,2".
        QStringList ids;
        for (qint64 id : langIds)
            ids << QString::number(id);
        return runProgram({QStringLiteral("--import"), kind, file, QStringLiteral("--langs"),
                           ids.join(QLatin1Char(',')), database},
                          said);
    }

    // Every row of the bank tables of a file, read on a connection of its own.
    QStringList fileRows(const QString &file)
    {
        // The table's name stands before the values, so rows of different tables cannot match. No
        // order is asked for; the two files compared were filled the same way and must give their
        // rows alike. An empty text and a missing value look the same here.
        QStringList rows;
        const BankConnection::Scoped connection(file);
        for (const char *table : {"lang", "category", "category_lang", "question", "question_lang", "answer",
                                  "answer_lang", "question_answer"}) {
            QSqlQuery query(QStringLiteral("SELECT * FROM ") + QLatin1String(table), connection.database());
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values << query.value(column).toString();
                rows << QLatin1String(table) + QLatin1Char(' ') + values.join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    void batchImportEqualsTheWindowsImport_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("example");
        QTest::addColumn<QList<qint64>>("langIds");
        QTest::newRow("single") << "single" << int(ExampleFiles::Example::SingleLanguageCsv)
                                << QList<qint64>{2};
        QTest::newRow("multi") << "multi" << int(ExampleFiles::Example::MultiLanguageCsv)
                               << QList<qint64>{1, 2, 3};
        // There is no example file for this kind, so -1 tells the test to write one. The ids are
        // not in the bank's order on purpose: an import that ignored their order would be found
        // out.
        QTest::newRow("quizapp") << "quizapp" << -1 << QList<qint64>{3, 1, 2};
    }

    void batchImportEqualsTheWindowsImport()
    {
        QFETCH(QString, kind);
        QFETCH(int, example);
        QFETCH(QList<qint64>, langIds);
        QString file = path(QStringLiteral("quiz.csv"));
        if (example < 0) {
            // One question in the quiz app's layout: six lines, three languages side by side in
            // each, and the right answer's line with its three explanations after the texts.
            QFile quizFile(file);
            QVERIFY(quizFile.open(QIODevice::WriteOnly));
            quizFile.write(
                "Tiere;Animals;Loomad\r\nWer bellt?;Who barks?;Kes haugub?\r\nHund;Dog;Koer;Er bellt;It "
                "barks;See haugub\r\nKatze;Cat;Kass\r\nMaus;Mouse;Hiir\r\nWolf;Wolf;Hunt\r\n\n");
        } else {
            file = writtenExample(ExampleFiles::Example(example));
        }
        writeSampleBank(path(QStringLiteral("window.sqlite")));
        // Both imports start from copies of the same file, so a difference in the end can only
        // come from the import.
        QVERIFY(QFile::copy(path(QStringLiteral("window.sqlite")), path(QStringLiteral("batch.sqlite"))));

        startWindow();
        controller->openDatabaseAt(path(QStringLiteral("window.sqlite")));
        importInWindow(kind, file, langIds);
        QVERIFY(controller->onSaveDatabase());
        // Closes the window's bank before its rows are read from the file.
        controller.reset();

        QString said;
        QCOMPARE(importInBatch(kind, file, langIds, path(QStringLiteral("batch.sqlite")), &said), 0);
        QVERIFY2(said.contains(QStringLiteral("Imported")), qPrintable(said));
        const QStringList windowRows = fileRows(path(QStringLiteral("window.sqlite")));
        QVERIFY(windowRows.size() > fileRows(path()).size());
        QCOMPARE(fileRows(path(QStringLiteral("batch.sqlite"))), windowRows);
    }

    // The stored questions in the languages of an import, as SpreadsheetFixtures gives a sheet's.
    static QStringList storedQuestions(const UserDataBase &bank, const QList<qint64> &langIds,
                                       bool wrongExplanations)
    {
        // Joins the texts in the order of the import's languages, not of the bank's, to match the
        // columns of the sheet.
        auto joined = [&langIds](const LanguageTexts &texts) {
            QStringList inLanguages;
            for (qint64 id : langIds)
                inLanguages << textForLanguage(texts, id);
            return inLanguages.join(QLatin1Char('|'));
        };
        QStringList lines;
        for (const Category &category : bank.categories) {
            for (const Question &question : category.questions) {
                // The category is repeated for each question, as a sheet names it in each
                // question's part. With four answers a question gives six lines.
                lines << QStringLiteral("C ") + joined(category.texts)
                      << QStringLiteral("Q ") + joined(question.texts);
                for (const Answer &answer : question.answers) {
                    QString line = (answer.isTrue() ? QStringLiteral("+ ") : QStringLiteral("- ")) +
                                   joined(answer.texts);
                    // The quiz app's layout has explanations for the right answer alone, so those
                    // of wrong answers are left out when it is compared.
                    if (answer.isTrue() || wrongExplanations)
                        line += QStringLiteral(" / ") + joined(answer.explanations);
                    lines << line;
                }
            }
        }
        return lines;
    }

    // What LibreOffice Calc saved, in UTF-8 and Windows-1252, through each layout, in the window and in
    // batch: every text as it stands in the sheet.
    void spreadsheetFilesImportExactly_data()
    {
        using namespace SpreadsheetFixtures;
        // The expected texts are read from the spreadsheet itself, not from the CSV file under
        // test, so a wrong reading of the CSV cannot confirm itself.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<qint64>>("langIds");
        QTest::addColumn<QStringList>("sheet");
        // Four files saved from one sheet, differing in encoding, byte order mark and line ends.
        // They share the expected texts, so none of that may show in the bank.
        for (const char *name :
             {"quiz-utf8.csv", "quiz-cp1252.csv", "quiz-utf8-bom.csv", "quiz-mixed-line-ends.csv"})
            QTest::newRow(name) << SpreadsheetFixtures::path(QLatin1String(name)) << "quizapp"
                                << QList<qint64>{1, 2, 3}
                                << quizLayoutQuestions(cells(QStringLiteral("quiz.fods")));
        // A cell the quiz needs filled is an empty text to the editor.
        QTest::newRow("quiz-missing-explanation-utf8.csv")
            << SpreadsheetFixtures::path(QStringLiteral("quiz-missing-explanation-utf8.csv")) << "quizapp"
            << QList<qint64>{1, 2, 3}
            << quizLayoutQuestions(cells(QStringLiteral("quiz-missing-explanation.fods")));
        // One language, Estonian with id 3, so its texts must land there and not in the first
        // language.
        for (const char *name : {"single-utf8.csv", "single-cp1252.csv"})
            QTest::newRow(name) << SpreadsheetFixtures::path(QLatin1String(name)) << "single"
                                << QList<qint64>{3}
                                << editorLayoutQuestions(cells(QStringLiteral("single.fods")), 1);
        for (const char *name : {"multi-utf8.csv", "multi-cp1252.csv"})
            QTest::newRow(name) << SpreadsheetFixtures::path(QLatin1String(name)) << "multi"
                                << QList<qint64>{1, 2, 3}
                                << editorLayoutQuestions(cells(QStringLiteral("multi.fods")), 3);
    }

    void spreadsheetFilesImportExactly()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QList<qint64>, langIds);
        QFETCH(QStringList, sheet);
        // Four questions of six lines. It guards against a sheet that was read as empty, which
        // would compare equal to an import of nothing.
        QCOMPARE(sheet.size(), 4 * 6);
        startWindow();
        // The file does not exist yet, so a new bank with its languages is made. The batch run
        // below starts with a missing file as well.
        controller->openDatabaseAt(path(QStringLiteral("window.sqlite")));
        importInWindow(kind, file, langIds);
        QCOMPARE(window()->statusBar()->currentMessage(),
                 QStringLiteral("Imported 4 question(s) from %1.").arg(QDir::toNativeSeparators(file)));
        QVERIFY(controller->onSaveDatabase());
        // Compared after the save, so the texts have been through the database and back.
        QCOMPARE(storedQuestions(bank(), langIds, kind != QLatin1String("quizapp")), sheet);
        controller.reset();

        QString said;
        QCOMPARE(importInBatch(kind, file, langIds, path(QStringLiteral("batch.sqlite")), &said), 0);
        QVERIFY2(said.contains(QStringLiteral("Imported 4 question(s)")), qPrintable(said));
        QCOMPARE(fileRows(path(QStringLiteral("batch.sqlite"))),
                 fileRows(path(QStringLiteral("window.sqlite"))));
    }

    // A damaged file is refused whole in the window and in batch, naming its line.
    void damagedSpreadsheetFilesAreRefused_data()
    {
        // The reason holds the file's name and the line, as the user needs them to find the
        // damage.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("closing quote lost")
            << "quiz-open-quote.csv"
            << "quizapp"
            << "quiz-open-quote.csv, line 30: a quoted field starts on this line";
        QTest::newRow("line cut short")
            << "multi-cut.csv"
            << "multi"
            << "multi-cut.csv, line 3: 26 fields, but a question of 3 language(s) needs 35";
    }

    void damagedSpreadsheetFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        file = SpreadsheetFixtures::path(file);
        writeSampleBank(path());
        // The rows before both attempts, to show at the end that neither left a trace.
        const QStringList before = fileRows(path());
        startWindow();
        controller->openDatabaseAt(path());
        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        // The damage sits further down the file, after lines that could be read. Nothing of those
        // may have been taken over.
        importInWindow(kind, file, {1, 2, 3});
        QCOMPARE(dialogs.requests().size(), 1);
        QVERIFY2(dialogs.requests().first().text.contains(reason),
                 qPrintable(dialogs.requests().first().text));
        QVERIFY(!hasUnsavedChanges(bank()));
        controller.reset();
        QString said;
        // The batch run fails with status 1 and gives the same reason as the window.
        QCOMPARE(importInBatch(kind, file, {1, 2, 3}, path(), &said), 1);
        QVERIFY2(said.contains(reason), qPrintable(said));
        QCOMPARE(fileRows(path()), before);
    }

    void failedBatchCommandsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        // EXAMPLE and BANK are filled in by the test, because the temporary directory is not there
        // yet when this table is made.
        QTest::newRow("unknown language id")
            << QStringList{"--import", "single", "EXAMPLE", "--langs", "9", "BANK"}
            << "no language with the id 9";
        QTest::newRow("too few languages for the quiz app's file")
            << QStringList{"--import", "quizapp", "EXAMPLE", "--langs", "1,2", "BANK"}
            << "needs 3 language ids, 2 given";
        QTest::newRow("a language id twice")
            << QStringList{"--import", "multi", "EXAMPLE", "--langs", "1,2,1", "BANK"}
            << "the language id 1 is given twice";
        QTest::newRow("file that does not exist")
            << QStringList{"--import", "single", "nothing.csv", "--langs", "1", "BANK"} << "is not a file";
        QTest::newRow("export of a database that does not exist")
            << QStringList{"--export-csv", "out.csv", "nothing.sqlite"} << "is not a file";
    }

    void failedBatchCommandsChangeNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        writeSampleBank(path());
        const QStringList before = fileRows(path());
        // Works on each argument in the list; the others do not contain these words and stay as
        // they are.
        arguments.replaceInStrings(QStringLiteral("EXAMPLE"),
                                   writtenExample(ExampleFiles::Example::SingleLanguageCsv));
        arguments.replaceInStrings(QStringLiteral("BANK"), path());
        QString said;
        QCOMPARE(runProgram(arguments, &said), 1);
        QVERIFY2(said.contains(reason), qPrintable(said));
        QCOMPARE(fileRows(path()), before);
        // A relative name, so it is looked for in the working directory: the failed export must
        // not have created it.
        QVERIFY(!QFile::exists(QStringLiteral("nothing.sqlite")));
    }

    // An editor save killed at any moment leaves a sound file with all of it or none of it.
    void killedSaveLeavesTheOldOrTheNewBank()
    {
        QFile csv(path(QStringLiteral("big.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("header\r\n");
        // Large enough that the save takes a while and some of the kills fall into it: 3000
        // questions in 50 categories.
        for (int i = 0; i < 3000; ++i)
            csv.write("EN;Category " + QByteArray::number(i % 50) + ";Question " + QByteArray::number(i) +
                      ";Right;Why;W1;E1;W2;E2;W3;E3;||||||||||||;\r\n");
        csv.close();
        writeSampleBank(path());
        // A fixed seed gives the same waiting times in each run; where exactly they hit still
        // depends on the machine.
        QRandomGenerator random(20261215);
        int questions = 4;
        for (int round = 0; round < 20; ++round) {
            QProcess program;
            program.start(QStringLiteral(QUILLSTONE_PROGRAM),
                          {QStringLiteral("--import"), QStringLiteral("single"), csv.fileName(),
                           QStringLiteral("--langs"), QStringLiteral("2"), path()});
            QVERIFY(program.waitForStarted());
            // Between 0 and 599 milliseconds, so some rounds end before the save, some in it, and
            // on a fast machine some after it.
            QThread::msleep(random.bounded(600));
            program.kill();
            program.waitForFinished();
            // Opens the file as the next program would after a crash, when SQLite first takes back
            // what a half-done save left.
            const BankConnection::Scoped connection(path());
            QVERIFY(connection.database().isOpen());
            QCOMPARE(SqlQueries::scalar(QStringLiteral("PRAGMA integrity_check"), connection.database())
                         .toString(),
                     QStringLiteral("ok"));
            const int now = SqlQueries::count(QStringLiteral("question"), connection.database());
            // Either the number from before or 3000 more. Anything between would be a save written
            // in part.
            QVERIFY2(now == questions || now == questions + 3000, qPrintable(QString::number(now)));
            QCOMPARE(SqlQueries::count(QStringLiteral("question_answer"), connection.database()), 4 * now);
            // Rounds that got through add up, so the next one is measured against what is there
            // now: 4, 3004, 6004 and so on.
            questions = now;
        }
    }

    void batchExportAndExamples()
    {
        writeSampleBank(path());
        QString said;
        // The export adds ".csv" to a name without it and reports the four questions of the sample
        // bank.
        QCOMPARE(runProgram({QStringLiteral("--export-csv"), path(QStringLiteral("out")), path()}, &said), 0);
        QVERIFY2(said.contains(QStringLiteral("Exported 4 question(s)")), qPrintable(said));
        QVERIFY(QFile::exists(path(QStringLiteral("out.csv"))));
        // A bank whose name ends in ".csv" is never its own export's target.
        QVERIFY(QFile::copy(path(), path(QStringLiteral("bank.csv"))));
        // Source and target are the same file here. The export is refused before it writes, and
        // the bank still has its two categories.
        QCOMPARE(runProgram({QStringLiteral("--export-csv"), path(QStringLiteral("bank.csv")),
                             path(QStringLiteral("bank.csv"))},
                            &said),
                 1);
        QVERIFY2(said.contains(QStringLiteral("is the open question bank itself")), qPrintable(said));
        QCOMPARE(savedCategories(path(QStringLiteral("bank.csv"))), 2);
        QCOMPARE(runProgram({QStringLiteral("--examples"), dir->path()}, &said), 0);
        for (const char *name : {"file.csv", "file_multiLang.csv", "file_database.sql"})
            QVERIFY(QFile::exists(path(QLatin1String(name))));
        // The script exists now: all or none, so the CSV files are not written again either.
        QFile edited(path(QStringLiteral("file.csv")));
        // Marks one of the written files, so that it can be told whether the second run touched
        // it.
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write("kept");
        edited.close();
        // One of the three files is in the way, so the whole run fails, and the file changed above
        // is still as it was.
        QCOMPARE(runProgram({QStringLiteral("--examples"), dir->path()}, &said), 1);
        QVERIFY(edited.open(QIODevice::ReadOnly));
        QCOMPARE(edited.readAll(), QByteArray("kept"));
    }

    // The check's exit status and lines, as a script uses them.
    void batchCheck()
    {
        writeSampleBank(path());
        QString said;
        // A bank without problems gives status 0 and no output at all, so a script can be silent
        // on success.
        QCOMPARE(runProgram({QStringLiteral("--check"), path()}, &said), 0);
        QCOMPARE(said, QString());
        {
            // The model is closed with this block, before the program opens the file.
            Modell model;
            model.openDatabase(path());
            Question &question = model.getUserDataBase()->categories[1].questions[0];
            question.answers[0].setTrue(false);
            question.answers[0].state = Changed;
            QVERIFY(model.saveChangesToDataBase());
        }
        QCOMPARE(runProgram({QStringLiteral("--check"), path()}, &said), 1);
        // The pattern covers the whole output from start to end, so a second line would fail. The
        // question's id is left open.
        QVERIFY2(QRegularExpression(QStringLiteral("^no right answer: question \\d+: Question 0 DE\n$"))
                     .match(said)
                     .hasMatch(),
                 qPrintable(said));
        // Status 2 says that the check could not be made, apart from 1, which says that it found
        // something.
        QCOMPARE(runProgram({QStringLiteral("--check"), path(QStringLiteral("missing"))}, &said), 2);
        QVERIFY2(said.contains(QStringLiteral("is not a file")), qPrintable(said));
    }

    void programOpensTheFileItIsGiven()
    {
        QProcess program;
        program.start(QStringLiteral(QUILLSTONE_PROGRAM), {path(QStringLiteral("new.sqlite"))});
        QVERIFY(program.waitForStarted());
        // Waits for the file before the next line opens it, so the file seen here is the program's
        // own.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("new.sqlite"))), 20000);
        // The file is there before its tables are. Until then the count is not 0, and the check is
        // repeated.
        QTRY_COMPARE_WITH_TIMEOUT(savedCategories(path(QStringLiteral("new.sqlite"))), 0, 20000);
        // With a file as its argument the program opens its window and stays, so it has to be
        // ended from here.
        program.kill();
        program.waitForFinished();
    }

    void programAnswersArgumentsWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        // Requests for information end with 0, arguments that cannot be used with 2, which differs
        // from the 1 of a command that failed.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:";
        // The version the window's title names.
        QTest::newRow("version") << QStringList{"--version"} << 0 << "quillstone 2.6.2f4";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'";
        QTest::newRow("two files") << QStringList{"a.sqlite", "b.sqlite"} << 2 << "one database at a time";
    }

    void programAnswersArgumentsWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QString said;
        // A program that started its window here would fail for want of a display, so the expected
        // status also shows that the arguments were settled first.
        QCOMPARE(runProgram(arguments, &said), exitCode);
        QVERIFY2(said.contains(output), qPrintable(said));
    }
};

// Written out instead of a macro, because the editor has to see an argument of the test's choosing
// while Qt Test gets the real command line.
int main(int argc, char *argv[])
{
    char *arguments[] = {argv[0], limitSwitch, nullptr};
    // QApplication keeps references to the count and the array, so both are declared before it and
    // live longer.
    int count = 2;
    QApplication app(count, arguments);
    TestEditorWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorwindow.moc"
