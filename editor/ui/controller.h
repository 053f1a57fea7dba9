// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"
#include "editor/model/workprogress.h"
#include "editor/platforms/platformformat.h"

#include <QObject>

class CSVManager;
class QTimer;
class MainForm;
class Modell;

// The editor's glue: creates the model and the main window, wires them, and carries out opening,
// closing and saving, after which the main window shows the bank anew.
class Controller : public QObject
{
    Q_OBJECT
public:
    explicit Controller(QObject *parent = nullptr);
    ~Controller() override;

    MainForm *mainWindow() const { return mainForm; }
    Modell *bankModel() const { return model; }
    CSVManager *importer() const { return csvManager; }
    // The file open or last tried.
    QString fileName() const;
    // The same for the eye: a file's whole path, or a server's address.
    QString shownBankName() const;
    // Runs work beside the window, as the bank's reads and saves run; a re-read waits for it.
    const WorkRunner &workRunner() const { return besideTheWindow; }

signals:
    void onDataBaseOpen(UserDataBase *bank);
    void onDataBaseClose();

public slots:
    void openDatabaseAt(QString s);
    void closeDatabase();
    // Returns whether the changes reached the file; otherwise a message has said why, and the bank with
    // all its changes is shown again. Edits that meet what another program changed meanwhile are shown,
    // and the user chooses: save the others and read the file anew, or save nothing.
    bool onSaveDatabase();
    // When another program has committed to the bank: a bank without unsaved changes is read anew,
    // keeping the user's place, once no element window, dialog or import holds it; otherwise the
    // window says so, and Save checks the edits against the bank.
    void followChangesElsewhere();

private slots:
    // Adds an imported bank to the one on display; dropped when none is.
    void combineWithDatabase(UserDataBase d);
    // A learning platform's file read into the bank beside the window, and the bank written as one; what
    // was left out is said.
    void importPlatformFile(const QString &path, PlatformFormat format, const languageType &language);
    void exportPlatformFile(const QString &path, PlatformFormat format, qint64 langId);

private:
    void report(const QString &title, const QString &message);
    // After a save: says in the status bar how many changes went to the file and how many questions
    // the quiz would show wrongly.
    void reportSaved(int changes);

    Modell *model;
    CSVManager *csvManager;
    MainForm *mainForm;
    int workRunning = 0;           // pieces of work running beside the window
    bool changedElsewhere = false; // and not yet read anew
    QTimer *retryReading;          // while a window holds the bank
    WorkRunner besideTheWindow;
};
