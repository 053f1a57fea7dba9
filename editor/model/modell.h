// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/banksaver.h"
#include "editor/model/userdatabase.h"
#include "editor/model/workprogress.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class BankWatch;
class ExportTarget;

// The editor's model: one question database file and its whole bank in memory.
// Edits change only the bank; saveChangesToDataBase() writes them all at once. Reading, saving and
// exporting the bank go through the work runner with a connection of their own, so a window can run
// them on another thread; the bank is the work's alone until the runner returns.
class Modell : public QObject
{
    Q_OBJECT
public:
    explicit Modell(QObject *parent = nullptr);
    ~Modell() override;

    // What a written save leaves: the bank read anew for more edits, or the file closed.
    enum class AfterSave
    {
        Reload,
        Close
    };

    // By default the work runs at once on the calling thread.
    void setWorkRunner(WorkRunner runner) { m_runWork = std::move(runner); }
    // From the next open on, the bank is watched for what other programs commit (changedElsewhere,
    // unreachable, reachable), on a thread of its own.
    void watchForChanges() { m_watching = true; }

    UserDataBase *getUserDataBase() { return &m_bank; }
    bool isOpen() const { return m_open; }
    // The file open or last tried; empty before the first open.
    QString fileName() const { return m_path; }
    // The same for messages: a file's whole native path, or a server's address.
    QString shownName() const;

signals:
    void dataBaseOpened();
    // The bank was read anew, emptied or closed: what was edited before is gone or saved.
    void bankReplaced();
    void dataBaseClosed();
    // The file could not be opened or is not a question database; nothing is open.
    void openFailed(QString message);
    // Nothing was saved: the file is as before and the bank keeps every edit.
    void saveFailed(QString message);
    void exportFailed(QString message);
    // leftOut lists the questions the layout cannot carry, which were not written.
    void exported(QString fileName, QStringList leftOut);
    // Another program has committed to the bank since it was read.
    void changedElsewhere();
    // The watch cannot look at the bank: whether it changed is not known until reachable().
    void unreachable(QString reason);
    void reachable();

public slots:
    // Opens the file, or creates a new database with the standard languages where none exists.
    void openDatabase(QString path);
    void closeDatabase();
    // Reads the whole bank anew. A failed read keeps the bank as it was and returns why; the views must
    // let go of the bank before, since a read replaces every element.
    QString readAgain();
    // Writes the changes and reads the bank anew. An edit that meets what another program changed since
    // the load is a conflict: by default any conflict stops the save, and conflicts() names them; else
    // the edits in conflict are left out, the others saved, and conflicts() names what was left out.
    // Returns whether the save was written; otherwise saveFailed has said why, or conflicts() says.
    bool saveChangesToDataBase(BankConflicts::Choice onConflict = BankConflicts::Choice::WriteNothing,
                               AfterSave after = AfterSave::Reload);
    // The conflicts the last save found.
    const QList<BankConflict> &conflicts() const { return m_conflicts; }
    // Whether another program has committed to the bank since it was read; waits for the watch to look.
    // Never while changes are not watched.
    bool changedElsewhereNow() const;
    void exportDataBaseAsCSV(QString path);

private:
    bool writeExport(ExportTarget &target) const;
    // The work of opening: creates a missing file with the standard languages, else checks that it is
    // a question database; then reads it. Returns why it failed, else an empty text.
    static QString openAndRead(const QString &path, UserDataBase &bank, WorkProgress &progress,
                               BankWatch *watch);
    // Reads the whole bank into the empty one given, noting how many changes the watch had seen before;
    // a failure leaves it empty and says why.
    static QString readBank(const QSqlDatabase &db, UserDataBase &bank, WorkProgress &progress,
                            BankWatch *watch);
    // The tables of a new file, its settings row and the standard languages; returns SQLite's message
    // of a failure.
    static QString createDataBase(const QSqlDatabase &db);
    static QString runAll(const QSqlDatabase &db, const QStringList &statements);
    void failOpening(const QString &message);
    // Passes the watch's news on, and lets it look from now on.
    void followWatch();
    // Gives a server bank made before the counter its watch follows; a failure is logged.
    static void addChangeCounter(const QSqlDatabase &db);
    static void addResultTables(const QSqlDatabase &db);
    // Takes the bank out of the model for a piece of work. A large bank takes a while to free, so the
    // work frees the old one where it runs.
    UserDataBase takeBank();

    UserDataBase m_bank;
    QList<BankConflict> m_conflicts;
    QString m_path;
    bool m_open = false;
    WorkRunner m_runWork = runHere;
    bool m_watching = false;
    std::unique_ptr<BankWatch> m_watch;
};
