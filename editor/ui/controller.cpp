// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/controller.h"

#include "common/widgets/dialogs.h"
#include "editor/csv/csvmanager.h"
#include "editor/model/bankcheck.h"
#include "editor/model/bankcsvexport.h"
#include "editor/model/modell.h"
#include "editor/ui/backgroundwork.h"
#include "editor/ui/bankhistory.h"
#include "editor/ui/conflictdialog.h"
#include "editor/ui/mainform.h"

#include <QDir>
#include <QStatusBar>
#include <QTimer>

// Ties the main window to the model that holds the bank and to the CSV reader: requests signalled
// by the window become calls on these two, and their outcomes come back as dialogs or status bar
// messages. Opening, saving and reading anew follow one order: the window lets go of the bank, the
// model works, then the window is given the bank again. Imports instead go through the window's
// history as a step. Long work runs through besideTheWindow, whose counter workRunning, together
// with the flag changedElsewhere, decides when another program's changes may be read.
Controller::Controller(QObject *parent)
    : QObject(parent), model(new Modell(this)), csvManager(new CSVManager(this)),
      mainForm(new MainForm(this)), retryReading(new QTimer(this))
{
    mainForm->show();
    // Returns only once the work is done, so callers may capture their locals by reference and
    // read the results on the next line. The work itself runs on another thread.
    besideTheWindow = [this](const QStringList &steps, const WorkProgress &progress,
                             const std::function<void()> &work) {
        // runInBackground spins an event loop while it waits, so timers and signals still reach
        // this object in the middle of the work. The count tells followChangesElsewhere to hold
        // back until then; being a count, it stays above zero if one piece of work starts inside
        // another.
        ++workRunning;
        runInBackground(mainForm, steps, progress, work);
        --workRunning;
    };
    // Model and CSV manager get the same runner as the controller's own work, so what they run
    // through it is counted in workRunning too.
    model->setWorkRunner(besideTheWindow);
    csvManager->setWorkRunner(besideTheWindow);

    connect(this, &Controller::onDataBaseOpen, mainForm, &MainForm::onNewDataBase);
    connect(model, &Modell::bankReplaced, mainForm->bankHistory(), &BankHistory::clear);
    // Another program may write the bank at any time: the quiz does while the editor is open.
    model->watchForChanges();
    // The signal only raises the flag; whether the bank can be read now is decided in
    // followChangesElsewhere, which may put it off and come back to the flag later.
    connect(model, &Modell::changedElsewhere, this, [this] {
        changedElsewhere = true;
        followChangesElsewhere();
    });
    // A bank read anew holds what was changed before.
    connect(model, &Modell::bankReplaced, this, [this] { changedElsewhere = false; });
    connect(model, &Modell::unreachable, mainForm, &MainForm::setUnreachable);
    // An empty text takes the notice away. A change noted earlier whose reading failed gets its
    // next try here.
    connect(model, &Modell::reachable, this, [this] {
        mainForm->setUnreachable(QString());
        followChangesElsewhere();
    });
    // Single shot: each try that finds the window still busy starts the timer again, so a dialog
    // open for two seconds costs about four looks, and nothing ticks while there is no change to
    // follow.
    retryReading->setInterval(500);
    retryReading->setSingleShot(true);
    connect(retryReading, &QTimer::timeout, this, &Controller::followChangesElsewhere);
    connect(mainForm, &MainForm::saveData, this, &Controller::onSaveDatabase);
    connect(this, &Controller::onDataBaseClose, mainForm, &MainForm::onDatabaseClose);
    connect(mainForm, &MainForm::openCSVAt, csvManager,
            qOverload<QString, qint64>(&CSVManager::openCSVFileAt));
    connect(mainForm, &MainForm::openMLCSVAt, csvManager,
            qOverload<QString, QList<qint64>>(&CSVManager::openCSVFileAt));
    connect(mainForm, &MainForm::openAltCSVAt, csvManager, &CSVManager::openAlternativeCSVFileAt);
    connect(csvManager, &CSVManager::gainedNewData, this, &Controller::combineWithDatabase);
    connect(mainForm, &MainForm::exportDatabaseTo, model, &Modell::exportDataBaseAsCSV);
    connect(mainForm, &MainForm::importPlatformFile, this, &Controller::importPlatformFile);
    connect(mainForm, &MainForm::exportPlatformFile, this, &Controller::exportPlatformFile);
    // What the model could not do is said in a message with its reason.
    connect(model, &Modell::openFailed, this,
            [this](const QString &message) { report(tr("Open File"), message); });
    connect(model, &Modell::saveFailed, this,
            [this](const QString &message) { report(tr("Save"), message); });
    connect(model, &Modell::exportFailed, this,
            [this](const QString &message) { report(tr("Export Database as CSV File"), message); });
    connect(csvManager, &CSVManager::convertionError, this,
            [this](const QString &message) { report(tr("Import"), message); });
    connect(csvManager, &CSVManager::imported, this, [this](const QString &file, int questions, int padded) {
        // Without a bank on display the import went nowhere.
        if (!mainForm->shownBank())
            return;
        const QString done =
            tr("Imported %n question(s) from %1.", "", questions).arg(QDir::toNativeSeparators(file));
        // Without padding a passing message of five seconds is enough; otherwise a dialog makes
        // sure that the note on padding is seen.
        if (padded == 0) {
            mainForm->statusBar()->showMessage(done, 5000);
            return;
        }
        Dialogs::information(mainForm, tr("Import"),
                             done + QLatin1Char(' ') + CSVManager::paddedNote(padded));
    });
    connect(csvManager, &CSVManager::tooFewLanguages, this, [](int given) {
        Dialogs::critical(
            nullptr, QStringLiteral("Import Error!"),
            QStringLiteral(" You only use ") + QString::number(given) +
                QStringLiteral(" but you need atleast 3 Languages \n to import Data from this CSV "
                               "Type! \n "));
    });
    connect(model, &Modell::exported, this, [this](const QString &fileName, const QStringList &leftOut) {
        mainForm->statusBar()->showMessage(tr("%1 was written.").arg(QDir::toNativeSeparators(fileName)),
                                           5000);
        if (!leftOut.isEmpty())
            Dialogs::warning(mainForm, tr("Export"), BankCsvExport::leftOutNote(fileName, leftOut));
    });
}

// The body runs before QObject's destructor deletes the children, so the window goes while the
// model is still there.
Controller::~Controller()
{
    // The window shows the bank that lives in the model.
    delete mainForm;
}

void Controller::report(const QString &title, const QString &message)
{
    Dialogs::warning(mainForm, title, message);
}

QString Controller::fileName() const
{
    return model->fileName();
}

QString Controller::shownBankName() const
{
    return model->shownName();
}

void Controller::openDatabaseAt(QString s)
{
    // The window is told directly and before the model closes, so that no view still points into
    // the bank when its elements go.
    mainForm->onDatabaseClose();
    model->closeDatabase();
    model->openDatabase(s);
    emit onDataBaseOpen(model->getUserDataBase());
}

void Controller::closeDatabase()
{
    model->closeDatabase();
    emit onDataBaseClose();
}

void Controller::combineWithDatabase(UserDataBase d)
{
    if (!mainForm->shownBank())
        return;
    // As a step of the history the import can be undone like any edit. Only the categories of d
    // are taken; its languages are not looked at.
    mainForm->bankHistory()->addImport(d.categories);
    mainForm->showBankAfterStep({});
}

void Controller::importPlatformFile(const QString &path, PlatformFormat format, const languageType &language)
{
    ImportedQuestions imported;
    WorkProgress progress;
    // The lambda fills the local imported from the other thread; this is sound because the call
    // returns only after that thread has ended. The bank's languages are read through the model,
    // so a bank must be there.
    besideTheWindow({tr("Reading %1 ...").arg(QDir::toNativeSeparators(path))}, progress, [&] {
        imported = PlatformFormats::importFile(format, path, model->getUserDataBase()->languages, language);
    });
    // A problem ends the import before anything reaches the bank, whereas questions merely left
    // out are listed at the end and the rest still goes in.
    if (!imported.problem.isEmpty()) {
        report(tr("Import"), imported.problem);
        return;
    }
    // Counted before the categories are moved into data below, after which imported no longer
    // holds them. Two categories with 3 and 4 questions give 7.
    int questions = 0;
    for (const Category &category : qAsConst(imported.categories))
        questions += category.questions.size();
    UserDataBase data;
    data.categories = std::move(imported.categories);
    combineWithDatabase(std::move(data));
    const QString done =
        tr("Imported %n question(s) from %1.", "", questions).arg(QDir::toNativeSeparators(path));
    if (imported.leftOut.isEmpty()) {
        mainForm->statusBar()->showMessage(done, 5000);
        return;
    }
    Dialogs::information(mainForm, tr("Import"),
                         done + QLatin1Char(' ') + tr("Left out:") + QStringLiteral("\n") +
                             imported.leftOut.join(QLatin1Char('\n')));
}

void Controller::exportPlatformFile(const QString &path, PlatformFormat format, qint64 langId)
{
    QStringList leftOut;
    QString failure;
    WorkProgress progress;
    besideTheWindow({tr("Exporting to %1 ...").arg(QDir::toNativeSeparators(path))}, progress, [&] {
        failure = PlatformFormats::exportBank(format, *model->getUserDataBase(), langId, path,
                                              model->fileName(), leftOut);
    });
    // A failure text means there is no file to announce, so the list of left out questions is
    // shown only after a successful export.
    if (!failure.isEmpty()) {
        report(tr("Export"), failure);
        return;
    }
    mainForm->statusBar()->showMessage(tr("%1 was written.").arg(QDir::toNativeSeparators(path)), 5000);
    if (!leftOut.isEmpty())
        Dialogs::warning(
            mainForm, tr("Export"),
            tr("%n question(s) were left out, which the format cannot hold:", "", int(leftOut.size())) +
                QStringLiteral("\n") + leftOut.join(QLatin1Char('\n')));
}

bool Controller::onSaveDatabase()
{
    // The user goes on where the save found them.
    const MainForm::Selection place = mainForm->selection();
    // Counted before saving, because the change states it relies on belong to the elements that
    // the save replaces.
    const int changes = countUnsavedChanges(*model->getUserDataBase());
    // The views let go of the bank first: the save replaces every element.
    mainForm->onDatabaseClose();
    bool saved = model->saveChangesToDataBase();
    // The window gets the bank back whether or not the save worked: after a failure it shows the
    // edits again, and the dialog below opens over a filled window.
    mainForm->onNewDataBase(model->getUserDataBase());
    mainForm->select(place);
    if (saved)
        reportSaved(changes);
    // Two cases end here: a save that worked, and one that failed for a reason other than
    // conflicts, about which the user has nothing to decide.
    if (saved || model->conflicts().isEmpty())
        return saved;
    // Nothing was saved: the user decides, with every edit still on display.
    ConflictDialog ask(model->conflicts(), ConflictDialog::Purpose::AskBeforeSaving, mainForm);
    // Turning the dialog down counts as not saved, and the caller gets false; the edits stay in
    // the bank as they were.
    if (Dialogs::exec(&ask) != QDialog::Accepted)
        return false;
    // The views took up the bank again for the dialog, so they have to let go a second time before
    // the second save, which now carries the user's choice on the conflicts.
    mainForm->onDatabaseClose();
    saved = model->saveChangesToDataBase(ask.choice());
    mainForm->onNewDataBase(model->getUserDataBase());
    mainForm->select(place);
    if (saved) {
        reportSaved(changes);
        // Kept beside another's of the same name, nothing may have been left out.
        if (!model->conflicts().isEmpty()) {
            // After this save, conflicts() holds what was left out rather than what stands in the
            // way, hence the other purpose of the same dialog.
            ConflictDialog report(model->conflicts(), ConflictDialog::Purpose::ReportLeftOut, mainForm);
            Dialogs::exec(&report);
        }
    }
    return saved;
}

void Controller::reportSaved(int changes)
{
    // Beside the window: a large bank takes a moment.
    int problems = 0;
    WorkProgress progress;
    // Runs after the save, on the bank as the model now holds it. The count is written on the
    // other thread and read only after the call has returned.
    besideTheWindow({tr("Checking the bank ...")}, progress, [this, &problems] {
        problems = BankCheck::check(*model->getUserDataBase(), BankCheck::Scope::QuizOnly).size();
    });
    const QString saved = tr("Saved %n change(s) to %1.", nullptr, changes).arg(shownBankName());
    if (problems == 0) {
        mainForm->statusBar()->showMessage(saved, 5000);
        return;
    }
    // The warning stays until the next message.
    mainForm->statusBar()->showMessage(
        saved + QLatin1Char(' ') +
        tr("%n question(s) would show wrongly in the quiz (no right answer or fewer than two answers); "
           "Bank > Check the Bank (F7) lists them.",
           nullptr, problems));
}

void Controller::followChangesElsewhere()
{
    // With no bank on display the flag stays as it is, so a later call can still act on it.
    if (!changedElsewhere || !mainForm->shownBank())
        return;
    // What is typed in an element window or asked in a dialog belongs to the bank on display.
    if (workRunning > 0 || Dialogs::isRunning() || mainForm->holdsOpenWindows()) {
        // The flag stays raised, and the timer calls this method again in half a second, until the
        // window is free.
        retryReading->start();
        return;
    }
    // Lowered before either branch: with unsaved edits the window's mark takes over from it, and
    // after a failed reading it is raised again below.
    changedElsewhere = false;
    // Reading anew would throw away unsaved edits, so a modified bank is left alone and the window
    // only shows that the file has changed.
    if (mainForm->bankModified()) {
        mainForm->setChangedElsewhere(true);
        return;
    }
    const MainForm::Selection selection = mainForm->selection();
    mainForm->onDatabaseClose();
    const QString failure = model->readAgain();
    // Done after a failure too, since the window has let go of the bank and would otherwise stay
    // empty; it then shows what was read before.
    mainForm->onNewDataBase(model->getUserDataBase());
    mainForm->select(selection);
    if (failure.isEmpty()) {
        mainForm->statusBar()->showMessage(tr("Another program changed the bank; it was read anew."), 5000);
        return;
    }
    // Tried again once the bank can be reached, or changes again.
    changedElsewhere = true;
    mainForm->statusBar()->showMessage(
        tr("Another program changed the bank, but it could not be read anew: %1 It shows what was read "
           "before.")
            .arg(failure));
}
