// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/csv/examplefiles.h"
#include "editor/model/bankedits.h"
#include "editor/model/changestate.h"
#include "editor/model/userdatabase.h"
#include "editor/platforms/platformformat.h"
#include "editor/ui/platformdialog.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>

#include <optional>

class AlternativeImportWidget;
class BankHistory;
class Controller;
class EditWidget;
class ElidedLabel;
class ImportWidget;
class LangEditor;
class MultiLangImportWidget;
class PopUpEditor;
class StatisticsWindow;
class QAction;
class QComboBox;
class QLabel;
class QToolButton;
class BankDocks;

// The editor's main window: the toolbar with its menus, the three element lists, the standard-language
// box and the file dialogs. It shows the bank that lives in the model and edits it in place.
class MainForm : public QMainWindow
{
    Q_OBJECT
public:
    MainForm(Controller *controller, QWidget *parent = nullptr);
    ~MainForm() override;

    // The bank on display; null while none is.
    UserDataBase *shownBank() const { return currentBank; }
    // Whether the bank on display holds a change a save would write.
    bool bankModified() const;
    // Every edit of the shown bank goes through its steps.
    BankHistory *bankHistory() const { return history; }

    // The ids of the chosen category, question and answer (-1 where none is chosen), and how far each
    // list is scrolled. An element new since the last save has no id yet: its row after a save stands in.
    struct Selection
    {
        qint64 category = -1;
        qint64 question = -1;
        qint64 answer = -1;
        ElementPath rows;
        int categoryScroll = 0;
        int questionScroll = 0;
        int answerScroll = 0;
    };
    Selection selection() const;
    // Chooses those elements again, as far as the bank still holds them.
    void select(const Selection &selection);
    // Says in the status bar that another program has written the file since the bank was read.
    void setChangedElsewhere(bool changed);
    // Whether an element window, the language editor or an import window is open on the bank.
    bool holdsOpenWindows() const;
    // Says in the status bar why the bank cannot be looked at; an empty reason takes it back.
    void setUnreachable(const QString &reason);

signals:
    void saveData();
    void newLangIndexChosen(int position);
    void openCSVAt(QString path, qint64 langId);
    void openMLCSVAt(QString path, QList<qint64> langIds);
    void openAltCSVAt(QString path, QList<qint64> langIds);
    void exportDatabaseTo(QString path);
    // A learning platform's file to read into the bank, its texts into that language.
    void importPlatformFile(QString path, PlatformFormat format, languageType language);
    // The bank to write as a learning platform's file, in the language langId.
    void exportPlatformFile(QString path, PlatformFormat format, qint64 langId);

public slots:
    void refreshView();
    void onNewDataBase(UserDataBase *dbs);
    void onDatabaseClose();
    void updateText();
    void blockView();
    void unblockView();
    // The file shown, and whether the bank holds changes that a save would write.
    void updateStatus();
    // Shows the bank anew after a step of the history, with the element at place chosen (else the
    // rows chosen before); the lists and the element editor let go of what the step may have moved.
    void showBankAfterStep(const ElementPath &place);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSavingData();
    void onTextEdited();
    void addAndEditNewElement(CurrentEditType type);
    void updateStdLangCBox();
    // The languages the lists can be narrowed to, keeping the one chosen where the bank still has it.
    void updateLackingFilterBox();
    void applyLackingFilter();
    void selectionChangedStdLangCBox(int ind);
    // Opens the file chosen in the open or new dialog, once unsaved changes are saved or given up;
    // nothing when none was chosen.
    void openChosenFile(const QString &path);

private:
    // A learning platform's file with its format and bank language, as the user chose them; none when
    // the user cancelled.
    struct PlatformChoice
    {
        QString file;
        PlatformFormat format;
        languageType language;
    };
    std::optional<PlatformChoice> askPlatformFile(PlatformDialog::Purpose purpose);
    void createWindows();
    // Each menu with its actions and their dialogs, connected.
    QToolButton *createFileMenu();
    QToolButton *createEditMenu();
    // Undo and redo name their steps, and wait while a dialog has the bank.
    void updateUndoActions();
    QToolButton *createLanguageMenu();
    QToolButton *createImportMenu();
    QToolButton *createExportMenu();
    QToolButton *createExtrasMenu();
    QToolButton *createBankMenu();
    // Help with the About box, and F10 for the menu bar.
    void createHelpMenu();
    // The menus' tool buttons with the everyday icons, and on a row of their own the lists' language boxes.
    void createToolBars();
    // Shows the element at these positions in the three lists (-1 below its level).
    void showElementAt(int category, int question, int answer);
    // File, "Print a Test…" on the bank as the lists show it.
    void showPrintTest();
    // The statistics of the quiz's results, read anew; the window stays open beside the main window.
    void showStatistics();
    // Shows the saved question with these ids in the three lists, if the bank still has it there.
    void showQuestion(qint64 categoryId, qint64 questionId);
    qint64 standardLanguageId() const;
    void connectLists();
    // Asks what happens to unsaved changes; true when they are saved or may be discarded.
    bool mayDiscardBank();
    void writeExample(ExampleFiles::Example example, const QString &path);
    // Every window of the editor but this one; none has a parent.
    QList<QWidget *> ownWindows() const;
    static QString csvFilter();
    // A tool button and a menu of the menu bar, both opening the actions.
    QToolButton *newToolButton(const QString &text, const QString &menuTitle,
                               const QList<QAction *> &actions);
    static void setMenuEnabled(QToolButton *button, bool enabled);
    void setViewEnabled(bool enabled);
    // The window's action of that name, with the theme's icon or the style's.
    QAction *withThemeIcon(const QString &actionName, const QString &iconName,
                           QStyle::StandardPixmap fallback) const;
    QAction *newAction(const QString &text, const QString &name, const QKeySequence &shortcut = {});

    UserDataBase *currentBank = nullptr;
    EditWidget *categoryList;
    EditWidget *questionList;
    EditWidget *answerList;
    LangEditor *languageEditor;
    QComboBox *standardLanguageBox;
    QComboBox *lackingFilterBox;
    Controller *controller;
    QPointer<StatisticsWindow> statisticsWindow; // at most one, closed by the user
    BankHistory *history;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QToolButton *fileButton;
    QToolButton *editButton;
    QToolButton *languageButton;
    QToolButton *importButton;
    QToolButton *exportButton;
    QToolButton *extrasButton;
    QToolButton *bankButton;
    BankDocks *bankDocks;
    ImportWidget *singleLanguageImport;
    AlternativeImportWidget *quizAppImport;
    MultiLangImportWidget *multiLanguageImport;
    PopUpEditor *elementEditor;
    QWidget *central;
    ElidedLabel *fileLabel;
    QLabel *modifiedLabel;
    ElidedLabel *elsewhereLabel;
    ElidedLabel *unreachableLabel;
    int standardLanguagePosition = 0;
};
