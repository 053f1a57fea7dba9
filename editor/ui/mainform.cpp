// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/mainform.h"

#include "common/widgets/dialogs.h"
#include "editor/ui/alternativeimportwidget.h"
#include "editor/ui/bankdocks.h"
#include "editor/ui/bankhistory.h"
#include "editor/ui/controller.h"
#include "editor/ui/editwidget.h"
#include "editor/ui/elidedlabel.h"
#include "editor/ui/importwidget.h"
#include "editor/ui/langeditor.h"
#include "editor/ui/multilangimportwidget.h"
#include "editor/ui/platformdialog.h"
#include "editor/ui/popupeditor.h"
#include "editor/ui/printtestdialog.h"
#include "editor/ui/statisticswindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

// Builds the editor's main window and ties its parts together: the lists of categories, questions
// and answers, the menus and tool bars, the docks, the status line and the separate editing and
// import windows. A bank arrives through onNewDataBase and is let go in onDatabaseClose; in
// between, currentBank and the lists refer to the bank's own elements. Choosing a row fills the
// list below it through signals, edits become steps of the shared history, and updateStatus works
// out the modified mark anew. An import window blocks the lists until it closes, and
// mayDiscardBank is asked before another bank is opened or the window closes.
MainForm::MainForm(Controller *controller, QWidget *parent)
    : QMainWindow(parent), controller(controller), history(new BankHistory(this)), fileLabel(new ElidedLabel),
      modifiedLabel(new QLabel), elsewhereLabel(new ElidedLabel), unreachableLabel(new ElidedLabel)
{
    // Without this, a right click on a tool bar or dock title would offer QMainWindow's own menu
    // for hiding them.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The windows, lists and boxes come first, because the menus connect to them and the tool bars
    // and the grid take them in.
    createWindows();
    QAction *quit = newAction(tr("Quit"), QStringLiteral("quit"), QKeySequence::Quit);
    addAction(quit);
    connect(quit, &QAction::triggered, this, &MainForm::close);

    fileButton = createFileMenu();
    editButton = createEditMenu();
    languageButton = createLanguageMenu();
    importButton = createImportMenu();
    exportButton = createExportMenu();
    extrasButton = createExtrasMenu();
    // The docks have to exist before createBankMenu, which connects its entries to them.
    bankDocks = new BankDocks(this);
    bankButton = createBankMenu();
    createHelpMenu();
    // Comes after the menus: it places their buttons and looks up their actions by name.
    createToolBars();

    central = new QWidget;
    auto *grid = new QGridLayout(central);
    grid->addWidget(categoryList, 0, 0);
    grid->addWidget(questionList, 0, 1);
    grid->addWidget(answerList, 1, 0, 1, 2);
    setCentralWidget(central);
    fileLabel->setObjectName(QStringLiteral("fileName"));
    modifiedLabel->setObjectName(QStringLiteral("modified"));
    // The file name gives way to a passing message, such as that of an export. Long texts are cut
    // short: the window stays as wide as the user made it.
    statusBar()->addWidget(fileLabel, 1);
    statusBar()->addPermanentWidget(elsewhereLabel, 2);
    statusBar()->addPermanentWidget(modifiedLabel);
    elsewhereLabel->setObjectName(QStringLiteral("changedElsewhere"));
    elsewhereLabel->setWholeText(
        tr("Another program has changed the file since it was read; Save checks your edits against it."));
    elsewhereLabel->hide();
    statusBar()->addPermanentWidget(unreachableLabel, 2);
    unreachableLabel->setObjectName(QStringLiteral("unreachable"));
    unreachableLabel->hide();
    resize(1000, 700);
    updateText();

    connectLists();
    // There is no bank yet, so the lists start disabled. This needs both the central widget and
    // the undo actions, which setViewEnabled touches.
    blockView();
    updateStatus();
    for (QWidget *window : ownWindows())
        window->installEventFilter(this);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The editor's other windows open over this one the first time, not where the system puts a
    // window it knows nothing of; later they open where the user left them.
    if (event->type() == QEvent::Show) {
        // The cast holds because the filter is installed on widgets alone: those of ownWindows and
        // the statistics window.
        auto *window = static_cast<QWidget *>(watched);
        if (!window->property("placed").toBool()) {
            window->setProperty("placed", true);
            // Puts centre on centre: with this window's frame at (100, 100) and 1000 by 700 in
            // size, its centre is (599, 449); a window of 400 by 300 has its own at (199, 149) and
            // so moves to (400, 300).
            window->move(frameGeometry().center() - window->rect().center());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::createHelpMenu()
{
    QAction *about = newAction(tr("About quillstone"), QStringLiteral("about"));
    connect(about, &QAction::triggered, this, [this] { Dialogs::about(this); });
    menuBar()->addMenu(tr("&Help"))->addAction(about);
    // F10 opens the menu bar, as in other desktop programs; Alt with a letter opens one menu.
    auto *openMenuBar = new QAction(this);
    openMenuBar->setShortcut(Qt::Key_F10);
    // The focus stays where it was, and is there again once Escape closes the menu.
    connect(openMenuBar, &QAction::triggered, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
    addAction(openMenuBar);
}

void MainForm::createToolBars()
{
    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    for (QToolButton *button :
         {fileButton, editButton, languageButton, importButton, exportButton, extrasButton, bankButton})
        toolBar->addWidget(button);
    // The everyday entries one click away, in the desktop's icons.
    toolBar->addSeparator();
    // Same action object as in the File menu, so the tool bar entry shares its shortcut, enabled
    // state and handler.
    toolBar->addAction(
        withThemeIcon(QStringLiteral("save"), QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    toolBar->addAction(
        withThemeIcon(QStringLiteral("undo"), QStringLiteral("edit-undo"), QStyle::SP_ArrowBack));
    toolBar->addAction(withThemeIcon(QStringLiteral("find"), QStringLiteral("edit-find"),
                                     QStyle::SP_FileDialogContentsView));
    toolBar->addAction(withThemeIcon(QStringLiteral("check"), QStringLiteral("tools-check-spelling"),
                                     QStyle::SP_DialogApplyButton));
    addToolBar(toolBar);
    // What the lists show, on a row of its own: beside the menus it would not fit a small screen.
    auto *listsBar = new QToolBar(tr("Lists"), this);
    listsBar->setObjectName(QStringLiteral("listsBar"));
    // The caption names the box for a screen reader too, which calls a combo box by its value.
    auto *standardLanguageCaption = new QLabel(tr("Standard language:"));
    standardLanguageCaption->setContentsMargins(4, 0, 4, 0);
    standardLanguageCaption->setBuddy(standardLanguageBox);
    listsBar->addWidget(standardLanguageCaption);
    listsBar->addWidget(standardLanguageBox);
    auto *lackingCaption = new QLabel(tr("Show in lists:"));
    lackingCaption->setContentsMargins(12, 0, 4, 0);
    lackingCaption->setBuddy(lackingFilterBox);
    listsBar->addWidget(lackingCaption);
    listsBar->addWidget(lackingFilterBox);
    addToolBarBreak();
    addToolBar(listsBar);
}

void MainForm::createWindows()
{
    // Created without a parent, the element editor, the language editor and the import windows are
    // top-level windows that the destructor deletes. The lists and boxes made here get their
    // parent later, from the grid and the tool bar.
    elementEditor = new PopUpEditor;
    singleLanguageImport = new ImportWidget;
    quizAppImport = new AlternativeImportWidget;
    multiLanguageImport = new MultiLangImportWidget;
    categoryList = new EditWidget(CategoryType);
    questionList = new EditWidget(QuestionType);
    answerList = new EditWidget(AnswerType);
    languageEditor = new LangEditor;
    standardLanguageBox = new QComboBox;
    lackingFilterBox = new QComboBox;
    lackingFilterBox->setObjectName(QStringLiteral("lackingFilter"));
    lackingFilterBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    answerList->setQuestionList(questionList);
    // The lists, the element editor and the language editor record into one history, so undo runs
    // through their changes in the order they were made.
    for (EditWidget *list : {categoryList, questionList, answerList})
        list->setHistory(history);
    elementEditor->setHistory(history);
    languageEditor->setHistory(history);
    categoryList->setObjectName(QStringLiteral("categoryList"));
    questionList->setObjectName(QStringLiteral("questionList"));
    answerList->setObjectName(QStringLiteral("answerList"));
    standardLanguageBox->setObjectName(QStringLiteral("standardLanguage"));
    elementEditor->setObjectName(QStringLiteral("elementEditor"));
    languageEditor->setObjectName(QStringLiteral("languageEditor"));
    singleLanguageImport->setObjectName(QStringLiteral("singleLanguageImport"));
    quizAppImport->setObjectName(QStringLiteral("quizAppImport"));
    multiLanguageImport->setObjectName(QStringLiteral("multiLanguageImport"));
}

QToolButton *MainForm::createFileMenu()
{
    QAction *newFile = newAction(QStringLiteral("New File"), QStringLiteral("newFile"), QKeySequence::New);
    QAction *openFile =
        newAction(QStringLiteral("Open File"), QStringLiteral("openFile"), QKeySequence::Open);
    QAction *save = newAction(QStringLiteral("Save"), QStringLiteral("save"), QKeySequence::Save);
    QAction *closeFile = newAction(QStringLiteral("Close File Without Saving"), QStringLiteral("closeFile"));
    connect(save, &QAction::triggered, this, &MainForm::onSavingData);
    connect(openFile, &QAction::triggered, this,
            [this] { openChosenFile(Dialogs::openFileName(this, tr("Open File"), QString(), QString())); });
    // A new bank is named in a save dialog, since its file need not exist yet; from there it takes
    // the same way as an opened one, including the question about unsaved changes.
    connect(newFile, &QAction::triggered, this,
            [this] { openChosenFile(Dialogs::saveFileName(this, tr("New File"), QString(), QString())); });
    // Goes straight to the controller without passing mayDiscardBank, in keeping with the entry's
    // name.
    connect(closeFile, &QAction::triggered, controller, &Controller::closeDatabase);
    QAction *printTest =
        newAction(QStringLiteral("Print a Test…"), QStringLiteral("printTest"), QKeySequence::Print);
    connect(printTest, &QAction::triggered, this, &MainForm::showPrintTest);
    return newToolButton(QStringLiteral("FILE"), tr("&File"),
                         {newFile, openFile, save, closeFile, printTest});
}

QToolButton *MainForm::createEditMenu()
{
    undoAction = newAction(tr("Undo"), QStringLiteral("undo"), QKeySequence::Undo);
    redoAction = newAction(tr("Redo"), QStringLiteral("redo"));
    // Ctrl+Shift+Z comes first, and so is the key the menu shows. The platform's own redo keys
    // follow without repeats: where those are Ctrl+Y and Ctrl+Shift+Z, the result is Ctrl+Shift+Z,
    // Ctrl+Y.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key))
            redoKeys << key;
    }
    redoAction->setShortcuts(redoKeys);
    connect(undoAction, &QAction::triggered, history, &BankHistory::undo);
    connect(redoAction, &QAction::triggered, history, &BankHistory::redo);
    connect(history, &BankHistory::stepped, this, &MainForm::showBankAfterStep);
    // The stack reports a new index after a push, an undo, a redo and a clear, which keeps the two
    // entries' texts and states in step with it.
    connect(&history->steps(), &QUndoStack::indexChanged, this, &MainForm::updateUndoActions);
    // The language window works on the bank too.
    languageEditor->addActions({undoAction, redoAction});
    QToolButton *button = newToolButton(tr("Edit"), tr("&Edit"), {undoAction, redoAction});
    // newToolButton names a button after its text, which is translated here; the fixed name stays
    // the same in every language.
    button->setObjectName(QStringLiteral("editMenu"));
    return button;
}

void MainForm::updateUndoActions()
{
    const QUndoStack &steps = history->steps();
    // While the lists are blocked, as during an import, a step must not change the bank beneath
    // the open window, so both entries are off even if the stack has steps.
    const bool free = currentBank && central->isEnabled();
    undoAction->setEnabled(free && steps.canUndo());
    redoAction->setEnabled(free && steps.canRedo());
    undoAction->setText(steps.canUndo() ? tr("Undo %1").arg(steps.undoText()) : tr("Undo"));
    redoAction->setText(steps.canRedo() ? tr("Redo %1").arg(steps.redoText()) : tr("Redo"));
}

QToolButton *MainForm::createLanguageMenu()
{
    QAction *configure = newAction(QStringLiteral("configure"), QStringLiteral("configure"));
    connect(configure, &QAction::triggered, languageEditor, &LangEditor::show);
    return newToolButton(QStringLiteral("Language"), tr("&Language"), {configure});
}

QToolButton *MainForm::createImportMenu()
{
    QAction *importSingle =
        newAction(QStringLiteral("Import single Language CSV File"), QStringLiteral("importSingleLanguage"));
    QAction *importMulti =
        newAction(QStringLiteral("Import multi Lanugage  CSV File"), QStringLiteral("importMultiLanguage"));
    QAction *importQuizApp =
        newAction(QStringLiteral("Import CSV File from Lumora Quiz App"), QStringLiteral("importQuizApp"));
    connect(singleLanguageImport, &ImportWidget::aborted, this, &MainForm::unblockView);
    // Connected before openCSVAt, so the lists are enabled again by the time the import gets the
    // file.
    connect(singleLanguageImport, &ImportWidget::done, this, &MainForm::unblockView);
    connect(singleLanguageImport, &ImportWidget::done, this, &MainForm::openCSVAt);
    connect(singleLanguageImport, &ImportWidget::getFile, this, [this] {
        const QString file = Dialogs::openFileName(
            singleLanguageImport, tr("Import single Language CSV File"), QString(), csvFilter());
        // An empty name means the file dialog was cancelled; the path chosen earlier then stays in
        // the import window.
        if (!file.isEmpty())
            singleLanguageImport->setPath(file);
    });
    connect(quizAppImport, &AlternativeImportWidget::onWindowClose, this, &MainForm::unblockView);
    connect(quizAppImport, &AlternativeImportWidget::import, this, &MainForm::openAltCSVAt);
    connect(multiLanguageImport, &MultiLangImportWidget::onWindowClose, this, &MainForm::unblockView);
    connect(multiLanguageImport, &MultiLangImportWidget::import, this, &MainForm::openMLCSVAt);
    connect(importSingle, &QAction::triggered, singleLanguageImport, &ImportWidget::openImportWidget);
    // Pairs with the unblockView connections above: whatever way the import window ends, it has to
    // emit one of those signals, or the lists stay disabled.
    connect(importSingle, &QAction::triggered, this, &MainForm::blockView);
    connect(importMulti, &QAction::triggered, multiLanguageImport, &MultiLangImportWidget::openImportWidget);
    connect(importMulti, &QAction::triggered, this, &MainForm::blockView);
    connect(importQuizApp, &QAction::triggered, quizAppImport, &AlternativeImportWidget::openAltImportWidget);
    connect(importQuizApp, &QAction::triggered, this, &MainForm::blockView);
    QAction *importPlatform =
        newAction(tr("Import from a learning platform..."), QStringLiteral("importPlatform"));
    connect(importPlatform, &QAction::triggered, this, [this] {
        if (const std::optional<PlatformChoice> chosen = askPlatformFile(PlatformDialog::Purpose::Import))
            emit importPlatformFile(chosen->file, chosen->format, chosen->language);
    });
    return newToolButton(QStringLiteral("Import"), tr("&Import"),
                         {importSingle, importMulti, importQuizApp, importPlatform});
}

QToolButton *MainForm::createExportMenu()
{
    QAction *exportCsv =
        newAction(QStringLiteral("Export Database as CSV File"), QStringLiteral("exportCsv"));
    connect(exportCsv, &QAction::triggered, this, [this] {
        const QString file =
            Dialogs::saveFileName(this, tr("Export Database as CSV File"), QString(), csvFilter());
        if (!file.isEmpty())
            emit exportDatabaseTo(file);
    });
    QAction *exportPlatform =
        newAction(tr("Export for a learning platform..."), QStringLiteral("exportPlatform"));
    connect(exportPlatform, &QAction::triggered, this, [this] {
        // The export passes on the language's id alone, whereas the import hands over the whole
        // language.
        if (const std::optional<PlatformChoice> chosen = askPlatformFile(PlatformDialog::Purpose::Export))
            emit exportPlatformFile(chosen->file, chosen->format, chosen->language.id);
    });
    return newToolButton(QStringLiteral("Export"), tr("E&xport"), {exportCsv, exportPlatform});
}

// Asks for format and language first, because the format decides the file dialog's filter and the
// purpose decides between opening and saving. No open bank, a cancelled dialog and an empty file
// name all give nullopt, so callers have one case to test.
std::optional<MainForm::PlatformChoice> MainForm::askPlatformFile(PlatformDialog::Purpose purpose)
{
    if (!currentBank)
        return std::nullopt;
    PlatformDialog ask(purpose, currentBank->languages, this);
    if (Dialogs::exec(&ask) != QDialog::Accepted)
        return std::nullopt;
    const QString file = purpose == PlatformDialog::Purpose::Import
                             ? Dialogs::openFileName(this, ask.windowTitle(), QString(), ask.fileFilter())
                             : Dialogs::saveFileName(this, ask.windowTitle(), QString(), ask.fileFilter());
    if (file.isEmpty())
        return std::nullopt;
    // The answers are taken into the result before the dialog, a local object, goes out of scope.
    return PlatformChoice{file, ask.format(), ask.language()};
}

QToolButton *MainForm::createExtrasMenu()
{
    QAction *sqlExample =
        newAction(QStringLiteral("Generate Example SQL File"), QStringLiteral("sqlExample"));
    QAction *singleExample = newAction(QStringLiteral("Gen. Singale Language Example CSV File"),
                                       QStringLiteral("singleLanguageExample"));
    QAction *multiExample = newAction(QStringLiteral("Gen. Multi Language Example CSV File"),
                                      QStringLiteral("multiLanguageExample"));
    const auto askAndWrite = [this](QAction *action, ExampleFiles::Example example, const QString &filter,
                                    QFileDialog::Options options) {
        // The inner lambda copies example, filter and options: it runs when the entry is chosen,
        // long after the arguments of askAndWrite are gone.
        connect(action, &QAction::triggered, this, [=] {
            const QString file = Dialogs::saveFileName(this, action->text(), QString(), filter, options);
            if (!file.isEmpty())
                writeExample(example, file);
        });
    };
    askAndWrite(singleExample, ExampleFiles::Example::SingleLanguageCsv, csvFilter(), {});
    askAndWrite(multiExample, ExampleFiles::Example::MultiLanguageCsv, csvFilter(), {});
    // The script is written only where no file is: the dialog does not offer to replace one.
    askAndWrite(sqlExample, ExampleFiles::Example::Sql, QString(), QFileDialog::DontConfirmOverwrite);
    return newToolButton(QStringLiteral("Extras"), tr("Ex&tras"), {sqlExample, singleExample, multiExample});
}

QToolButton *MainForm::createBankMenu()
{
    QAction *find = newAction(tr("Find..."), QStringLiteral("find"), QKeySequence::Find);
    QAction *check = newAction(tr("Check the Bank"), QStringLiteral("check"), Qt::Key_F7);
    QAction *statistics = newAction(tr("Statistics..."), QStringLiteral("statistics"), {});
    connect(statistics, &QAction::triggered, this, &MainForm::showStatistics);
    connect(find, &QAction::triggered, bankDocks, &BankDocks::showFind);
    connect(check, &QAction::triggered, bankDocks, &BankDocks::showCheck);
    connect(bankDocks, &BankDocks::jumpTo, this, &MainForm::showElementAt);
    connect(history, &BankHistory::edited, bankDocks, &BankDocks::bankEdited);
    // The signal carries a position in the bank's language list, but the docks want an id, so the
    // id is looked up afresh instead of passing the signal's value on.
    connect(this, &MainForm::newLangIndexChosen, bankDocks,
            [this] { bankDocks->setPlaceLanguage(standardLanguageId()); });
    return newToolButton(tr("Bank"), tr("&Bank"), {find, check, statistics});
}

void MainForm::showPrintTest()
{
    if (!currentBank)
        return;
    // The dialog works on a reference to the open bank and runs modally, so it is gone before this
    // method returns.
    PrintTestDialog dialog(*currentBank, standardLanguageId(), this);
    Dialogs::exec(&dialog);
}

void MainForm::showStatistics()
{
    if (!currentBank)
        return;
    // An existing window is reloaded and brought to the front instead of a second one being
    // opened.
    if (statisticsWindow) {
        statisticsWindow->reload();
    } else {
        statisticsWindow = new StatisticsWindow(controller->fileName(), standardLanguageId(),
                                                controller->workRunner(), this);
        // The window has this one as its parent and so is not in ownWindows; the filter is
        // installed here to have it placed over the main window, too.
        statisticsWindow->installEventFilter(this);
        connect(statisticsWindow, &StatisticsWindow::showQuestion, this, &MainForm::showQuestion);
    }
    statisticsWindow->show();
    statisticsWindow->raise();
    statisticsWindow->activateWindow();
}

// Turns ids into the positions that showElementAt takes. The statistics may name a question that
// the open bank no longer holds; then nothing is shown and the choice in the lists stays as it
// was.
void MainForm::showQuestion(qint64 categoryId, qint64 questionId)
{
    if (!currentBank)
        return;
    const QList<Category> &categories = currentBank->categories;
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [categoryId](const Category &each) { return each.id == categoryId; });
    if (category == categories.end())
        return;
    const auto question = std::find_if(category->questions.begin(), category->questions.end(),
                                       [questionId](const Question &each) { return each.id == questionId; });
    if (question == category->questions.end())
        return;
    // The distance from the start of the list is the position: the third category gives 2. The -1
    // leaves the answer list without a choice of its own.
    showElementAt(int(category - categories.begin()), int(question - category->questions.begin()), -1);
    activateWindow();
}

// Works from the top down, because choosing a category is what fills the question list, and
// choosing a question what fills the answer list. The chain ends at the first row that cannot be
// shown or the first position of -1: (2, 4, -1) chooses a category and a question and leaves the
// answers alone.
void MainForm::showElementAt(int category, int question, int answer)
{
    if (categoryList->showRow(category) && question >= 0 && questionList->showRow(question) && answer >= 0)
        answerList->showRow(answer);
}

// The box holds positions in the bank's language list, not its own row numbers, since
// updateStdLangCBox leaves out new languages. With de, a new fr and en, the rows hold 0 and 2, so
// row 1 leads to languages.at(2), en. The row is tested as well: an empty box has no data, which
// toInt would turn into 0, a valid position. Without a bank or a choice the result is -1.
qint64 MainForm::standardLanguageId() const
{
    const int position = standardLanguageBox->currentData().toInt();
    return currentBank && standardLanguageBox->currentIndex() >= 0 && position < currentBank->languages.size()
               ? currentBank->languages.at(position).id
               : -1;
}

// The three lists, the element editor and the language box follow each other; connections to one
// signal run in the order made here.
void MainForm::connectLists()
{
    connect(elementEditor, &PopUpEditor::editFinished, this, &MainForm::unblockView);
    connect(elementEditor, &PopUpEditor::editAborted, this, &MainForm::unblockView);
    // Passes the chosen category's questions on to the question list; the next connection does the
    // same for answers. showElementAt and select rely on this chain to fill the lower lists.
    connect(categoryList, qOverload<QList<Question> *, Category *>(&EditWidget::SelectedData), questionList,
            qOverload<QList<Question> *, Category *>(&EditWidget::openAllData));
    connect(questionList, qOverload<QList<Answer> *, Question *>(&EditWidget::SelectedData), answerList,
            qOverload<QList<Answer> *, Question *>(&EditWidget::openAllData));
    connect(categoryList, qOverload<Category *>(&EditWidget::SelectedToEdit), elementEditor,
            &PopUpEditor::editCategory);
    connect(questionList, qOverload<Question *>(&EditWidget::SelectedToEdit), elementEditor,
            &PopUpEditor::editQuestion);
    connect(answerList, qOverload<Answer *>(&EditWidget::SelectedToEdit), elementEditor,
            &PopUpEditor::editAnswer);
    // The question list is rebuilt before the answer list: answers follow its owner mark.
    connect(categoryList, &EditWidget::onDeletingStuff, questionList, &EditWidget::resyncList);
    connect(categoryList, &EditWidget::onDeletingStuff, answerList, &EditWidget::resyncList);
    connect(questionList, &EditWidget::onDeletingStuff, answerList, &EditWidget::resyncList);
    // A deleted element may be the edited one: the editor closes and forgets it.
    for (EditWidget *list : {categoryList, questionList, answerList}) {
        connect(list, &EditWidget::onDeletingStuff, elementEditor, &PopUpEditor::close);
        connect(list, &EditWidget::onDeletingStuff, elementEditor, &PopUpEditor::cleanAllData);
    }
    connect(categoryList, &EditWidget::instantDeletedStuff, questionList, &EditWidget::cleanAllData);
    connect(categoryList, &EditWidget::instantDeletedStuff, answerList, &EditWidget::cleanAllData);
    connect(questionList, &EditWidget::instantDeletedStuff, answerList, &EditWidget::cleanAllData);
    // Made after the connection to unblockView, so the lists are enabled again before they are
    // rebuilt with the edited texts.
    connect(elementEditor, &PopUpEditor::editFinished, this, &MainForm::onTextEdited);
    for (EditWidget *list : {categoryList, questionList, answerList})
        connect(list, &EditWidget::addTypeToList, this, &MainForm::addAndEditNewElement);
    connect(questionList, &EditWidget::onNewData, answerList, &EditWidget::cleanAllData);
    connect(standardLanguageBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainForm::selectionChangedStdLangCBox);
    connect(lackingFilterBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainForm::applyLackingFilter);
    for (EditWidget *list : {categoryList, questionList, answerList})
        connect(this, &MainForm::newLangIndexChosen, list, &EditWidget::setStdLang);
    connect(this, &MainForm::newLangIndexChosen, elementEditor, &PopUpEditor::setCurLangId);
    connect(this, &MainForm::newLangIndexChosen, history, &BankHistory::setNameLanguage);
    // The status line follows every change of the bank.
    for (EditWidget *list : {categoryList, questionList, answerList})
        connect(list, &EditWidget::onDeletingStuff, this, &MainForm::updateStatus);
    connect(elementEditor, &PopUpEditor::elementChanged, this, &MainForm::updateStatus);
    connect(languageEditor, &LangEditor::languagesChanged, this, &MainForm::updateStatus);
}

MainForm::~MainForm()
{
    // The other windows have no parent: they go with the main window.
    qDeleteAll(ownWindows());
}

// The windows without a parent, which the constructor filters, closeEvent closes and the
// destructor deletes. A further window of this kind must be added here, and to the list that
// holdsOpenWindows keeps for itself.
QList<QWidget *> MainForm::ownWindows() const
{
    return {elementEditor, languageEditor, singleLanguageImport, quizAppImport, multiLanguageImport};
}

// The main window as parent and the object name are what withThemeIcon finds an action by, so
// renaming one here means renaming it there.
QAction *MainForm::newAction(const QString &text, const QString &name, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QToolButton *MainForm::newToolButton(const QString &text, const QString &menuTitle,
                                     const QList<QAction *> &actions)
{
    // The tool button and the menu bar open the same menu.
    auto *menu = menuBar()->addMenu(menuTitle);
    // Menu and button share the QAction objects, so a changed text or state shows in both without
    // further work.
    menu->addActions(actions);
    auto *button = new QToolButton;
    button->setText(text);
    button->setObjectName(text);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    // A shortcut of a menu entry works while the menu is closed, too.
    addActions(actions);
    return button;
}

// The button and the title in the menu bar are two ways into one menu, and both have to be
// switched, or the menu would still open from the other.
void MainForm::setMenuEnabled(QToolButton *button, bool enabled)
{
    button->setEnabled(enabled);
    button->menu()->menuAction()->setEnabled(enabled);
}

// The name must belong to an action already made by newAction, as the result of the search is used
// untested. Where the desktop's theme lacks the icon, the style's standard one takes its place.
QAction *MainForm::withThemeIcon(const QString &actionName, const QString &iconName,
                                 QStyle::StandardPixmap fallback) const
{
    auto *action = findChild<QAction *>(actionName, Qt::FindDirectChildrenOnly);
    action->setIcon(QIcon::fromTheme(iconName, style()->standardIcon(fallback)));
    return action;
}

QString MainForm::csvFilter()
{
    return QStringLiteral("CSV (*.csv *.CSV)");
}

void MainForm::updateText()
{
    // Qt replaces the "[*]" with its modified mark, or with nothing, according to
    // setWindowModified, which updateStatus calls.
    setWindowTitle(QStringLiteral("Lumora Database Editor v" LUMORA_VERSION "[*]"));
}

void MainForm::onSavingData()
{
    emit saveData();
}

void MainForm::onTextEdited()
{
    refreshView();
}

// Rebuilds the question list before the answer list, the order that connectLists keeps as well.
void MainForm::refreshView()
{
    questionList->resyncList();
    categoryList->resyncList();
    answerList->resyncList();
    updateStatus();
}

// Hands the new bank to every part that works on it. The lists, the language editor and the docks
// get pointers into it, so it has to live until onDatabaseClose or the next call. A null bank is
// ignored and leaves the present one in place.
void MainForm::onNewDataBase(UserDataBase *dbs)
{
    if (!dbs)
        return;
    currentBank = dbs;
    history->setBank(dbs);
    setChangedElsewhere(false);
    languageEditor->newLangReference(&dbs->languages);
    categoryList->openAllData(&dbs->categories);
    elementEditor->updateLanguges(dbs->languages);
    unblockView();
    // Fills the box with its signals blocked; the parts learn of the language from the single
    // newLangIndexChosen emitted further down.
    updateStdLangCBox();
    updateLackingFilterBox();
    // Elements have their texts per language, so a bank without languages leaves the category list
    // disabled. This follows unblockView, which enables the area around the list.
    categoryList->setEnabled(!dbs->languages.isEmpty());
    emit newLangIndexChosen(standardLanguagePosition);
    singleLanguageImport->updateLanguageType(dbs->languages);
    multiLanguageImport->updateLang(dbs->languages);
    quizAppImport->updateLang(dbs->languages);
    // Needs the language box already filled, since standardLanguageId reads the id from its
    // current entry.
    bankDocks->setBank(dbs, standardLanguageId());
    updateStatus();
    // The work starts in the category list.
    categoryList->setFocus();
}

void MainForm::onDatabaseClose()
{
    // Cleared first, so that the calls below, such as updateUndoActions and updateStatus, already
    // find no bank. The lists, the editors and the docks then drop their pointers into it.
    currentBank = nullptr;
    categoryList->cleanAllData();
    questionList->cleanAllData();
    answerList->cleanAllData();
    elementEditor->cleanAllData();
    elementEditor->close();
    languageEditor->cleanAllData();
    languageEditor->hide();
    bankDocks->setBank(nullptr, -1);
    blockView();
    updateStatus();
}

// Records where the user is, for select to restore once the bank has been read anew. Ids find
// saved elements again wherever they now stand; the rows serve for elements that have no id yet.
MainForm::Selection MainForm::selection() const
{
    return {categoryList->currentId(),
            questionList->currentId(),
            answerList->currentId(),
            {categoryList->rowAfterSave(), questionList->rowAfterSave(), answerList->rowAfterSave()},
            categoryList->scrollPosition(),
            questionList->scrollPosition(),
            answerList->scrollPosition()};
}

void MainForm::select(const Selection &selection)
{
    // An element added here has the id -1 until it is saved, so it is found by its row; one with
    // an id is found by that, even if its row has changed.
    const auto choose = [](EditWidget *list, qint64 id, int row) {
        return id >= 0 ? list->showElement(id) : list->showRow(row);
    };
    if (choose(categoryList, selection.category, selection.rows.category) &&
        choose(questionList, selection.question, selection.rows.question))
        choose(answerList, selection.answer, selection.rows.answer);
    // The scroll positions come last, because choosing a row fills the lists below and can scroll
    // to the row, which would undo a position set earlier.
    categoryList->setScrollPosition(selection.categoryScroll);
    questionList->setScrollPosition(selection.questionScroll);
    answerList->setScrollPosition(selection.answerScroll);
}

bool MainForm::holdsOpenWindows() const
{
    // The casts give the braced list one element type; pointers of different classes would not
    // compile here.
    for (const QWidget *window :
         {static_cast<const QWidget *>(elementEditor), static_cast<const QWidget *>(languageEditor),
          static_cast<const QWidget *>(singleLanguageImport), static_cast<const QWidget *>(quizAppImport),
          static_cast<const QWidget *>(multiLanguageImport)}) {
        if (window->isVisible())
            return true;
    }
    return false;
}

void MainForm::setUnreachable(const QString &reason)
{
    // A server's reason comes in several indented lines: one line in the status bar, whole on hover.
    unreachableLabel->setWholeText(tr("The bank cannot be reached: %1").arg(reason.simplified()));
    // An empty reason means the bank can be reached again and hides the label.
    unreachableLabel->setVisible(!reason.isEmpty());
}

void MainForm::setChangedElsewhere(bool changed)
{
    elsewhereLabel->setVisible(changed);
}

void MainForm::blockView()
{
    setViewEnabled(false);
}

void MainForm::unblockView()
{
    setViewEnabled(true);
}

// Blocks or frees the lists together with the language, import and export menus. The other menus
// stay as they are, so a file can still be opened or closed while the lists are blocked.
void MainForm::setViewEnabled(bool enabled)
{
    central->setEnabled(enabled);
    for (QToolButton *button : {languageButton, importButton, exportButton})
        setMenuEnabled(button, enabled);
    // Has to follow the change to the central widget, whose state decides whether undo and redo
    // are offered.
    updateUndoActions();
}

void MainForm::showBankAfterStep(const ElementPath &place)
{
    if (!currentBank)
        return;
    // A step that names no place keeps the present choice. The rows are read here, before the
    // lists are emptied below and lose them.
    const ElementPath shown =
        place.isValid()
            ? place
            : ElementPath{categoryList->currentRow(), questionList->currentRow(), answerList->currentRow()};
    // The editor and the lists point at elements of the bank, which a step may have moved or
    // removed. They let go of them all before the lists are filled again from the top.
    elementEditor->close();
    elementEditor->cleanAllData();
    for (EditWidget *list : {categoryList, questionList, answerList})
        list->cleanAllData();
    categoryList->openAllData(&currentBank->categories);
    showElementAt(shown.category, shown.question, shown.answer);
    languageEditor->endEditing();
    updateStatus();
}

void MainForm::updateStdLangCBox()
{
    // Clearing the box and adding its first entry would each emit currentIndexChanged, and with it
    // newLangIndexChosen, while the box is half filled.
    const QSignalBlocker blocker(standardLanguageBox);
    standardLanguageBox->clear();
    if (!currentBank)
        return;
    for (int position = 0; position < currentBank->languages.size(); ++position) {
        // The position goes along as the entry's data, because skipping new languages shifts the
        // box's rows against the bank's list.
        const languageType &language = currentBank->languages.at(position);
        if (language.state != New)
            standardLanguageBox->addItem(language.countryCode, position);
    }
}

void MainForm::updateLackingFilterBox()
{
    const QSignalBlocker blocker(lackingFilterBox);
    // The choice is kept by language id, so it survives a rebuild in which languages came, went or
    // changed places.
    const QVariant chosen = lackingFilterBox->currentData();
    lackingFilterBox->clear();
    lackingFilterBox->addItem(tr("every element"), qint64(-1));
    if (currentBank) {
        for (const languageType &language : savedLanguages(*currentBank))
            lackingFilterBox->addItem(tr("what lacks %1").arg(language.countryCode), language.id);
    }
    // If the language chosen before is gone, findData gives -1, and the maximum with 0 falls back
    // to the first entry, which filters nothing. As signals are blocked, the filter is then
    // applied by hand.
    lackingFilterBox->setCurrentIndex(std::max(0, lackingFilterBox->findData(chosen)));
    applyLackingFilter();
}

void MainForm::applyLackingFilter()
{
    for (EditWidget *list : {categoryList, questionList, answerList})
        list->setLackingFilter(lackingFilterBox->currentData().toLongLong());
}

void MainForm::selectionChangedStdLangCBox(int ind)
{
    // An emptied box reports the index -1, which is passed over. Otherwise the row is turned into
    // the position in the bank's language list that the receivers expect.
    if (currentBank && ind >= 0 && ind < standardLanguageBox->count())
        emit newLangIndexChosen(standardLanguageBox->itemData(ind).toInt());
}

void MainForm::addAndEditNewElement(CurrentEditType type)
{
    // The new element is the chosen one, so that Edit, Select and Delete work on it.
    const auto chooseLast = [](EditWidget *list, int count) {
        // The row does not exist until the list is rebuilt, so this comes before choosing it. With
        // five elements after the addition, row 4 is the new one.
        list->resyncList();
        list->showRow(count - 1);
    };
    switch (type) {
    // What the element window confirms for the new element belongs to the same step.
    case CategoryType:
        if (currentBank) {
            // Appending can move the whole list in memory, so pointers to categories taken earlier
            // may no longer hold. The rebuild in chooseLast gives the lists fresh ones, and the
            // editor gets its pointer after that.
            currentBank->categories.append(Category(-1));
            currentBank->categories.last().state = New;
            chooseLast(categoryList, currentBank->categories.size());
            elementEditor->editCategory(&currentBank->categories.last());
            // Recorded after the editor has opened, so that session() is that of this very edit;
            // taken earlier, it could not tie the confirmed texts to the addition.
            history->elementAdded(pathOf(*currentBank, &currentBank->categories.last()),
                                  elementEditor->session());
        }
        break;
    case QuestionType:
        // With no category shown there is no owner, and nothing is added. The owner comes from the
        // question list, so the question goes where the user sees it appear.
        if (Category *owner = questionList->shownCategory()) {
            owner->addQuestion(Question(-1));
            owner->questions.last().state = New;
            chooseLast(questionList, owner->questions.size());
            elementEditor->editQuestion(&owner->questions.last());
            history->elementAdded(pathOf(*currentBank, &owner->questions.last()), elementEditor->session());
        }
        break;
    case AnswerType:
        if (Question *owner = answerList->shownQuestion()) {
            // An answer is given a pointer to its question on construction, besides being put into
            // that question's list.
            owner->addAnswer(Answer(-1, owner));
            owner->answers.last().state = New;
            chooseLast(answerList, owner->answers.size());
            elementEditor->editAnswer(&owner->answers.last());
            history->elementAdded(pathOf(*currentBank, &owner->answers.last()), elementEditor->session());
        }
        break;
    case NoType:
        break;
    }
    updateStatus();
}

bool MainForm::bankModified() const
{
    // Every edit is a step, and a bank read anew has none: only a bank with steps is looked through,
    // which at a million questions takes the window a moment.
    return currentBank && history->steps().count() > 0 && hasUnsavedChanges(*currentBank);
}

void MainForm::updateStatus()
{
    // A bank without a file name reads as no open file here, though the modified mark is still
    // worked out for it.
    fileLabel->setWholeText(currentBank && !controller->fileName().isEmpty() ? controller->shownBankName()
                                                                             : tr("No file open"));
    const bool modified = bankModified();
    modifiedLabel->setText(modified ? tr("modified") : QString());
    setWindowModified(modified);
}

// True means the caller may go ahead and drop the bank. A bank without unsaved changes passes
// without a question.
bool MainForm::mayDiscardBank()
{
    if (!bankModified())
        return true;
    switch (Dialogs::question(this, tr("Unsaved changes"),
                              tr("The question bank has changes that are not saved yet. Save them first?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
        // The controller's result decides: if the save did not succeed, the caller stops and the
        // edits stay in memory.
        return controller->onSaveDatabase();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainForm::openChosenFile(const QString &path)
{
    // An empty path comes from a cancelled file dialog and is tested first, so that cancelling
    // does not bring up the question about unsaved changes.
    if (!path.isEmpty() && mayDiscardBank())
        controller->openDatabaseAt(path);
}

void MainForm::closeEvent(QCloseEvent *event)
{
    // Asked before anything is closed: after Cancel or a failed save, the main window and the
    // others stay just as they were.
    if (!mayDiscardBank()) {
        event->ignore();
        return;
    }
    // The parentless windows do not close along with this one; one left visible would also keep
    // the application from quitting with its last window.
    for (QWidget *window : ownWindows())
        window->close();
    event->accept();
}

void MainForm::writeExample(ExampleFiles::Example example, const QString &path)
{
    // The returned text is empty on success and otherwise says what went wrong, ready to be shown.
    const QString failure = ExampleFiles::write(example, path);
    if (!failure.isEmpty()) {
        Dialogs::warning(this, tr("Extras"), failure);
        return;
    }
    // The message names targetFor's path, since the file written may differ from the one chosen.
    // It covers the file name in the status bar for 5000 milliseconds, five seconds.
    statusBar()->showMessage(
        tr("%1 was written.").arg(QDir::toNativeSeparators(ExampleFiles::targetFor(example, path))), 5000);
}
