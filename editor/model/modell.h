#pragma once

#include "common/core/preparedstatements.h"
#include "editor/model/userdatabase.h"

#include <QObject>
#include <QSqlDatabase>

// The editor's model: the connection to one question database file and its whole bank in memory.
// Edits change only the bank; saveChangesToDataBase() writes them all at once.
class Modell : public QObject
{
    Q_OBJECT
public:
    explicit Modell(QObject *parent = nullptr);
    ~Modell() override;

    UserDataBase *getUserDataBase() { return &m_bank; }
    bool isOpen() const { return m_db.isOpen(); }
    // The file open or last tried; empty before the first open.
    QString fileName() const { return m_db.databaseName(); }

signals:
    void dataBaseOpened();
    void dataBaseClosed();
    // The file could not be opened or is not a question database; nothing is open.
    void openFailed(QString message);
    // Nothing was saved: the file is as before and the bank keeps every edit.
    void saveFailed(QString message);
    void exportFailed(QString message);
    // replacedCharacters: characters outside Latin-1, written as "?".
    void exported(QString fileName, int replacedCharacters);

public slots:
    // Opens the file, or creates a new database with the standard languages where none exists.
    void openDatabase(QString path);
    void closeDatabase();
    // The tables of a new file and its settings row; returns SQLite's message of a failure.
    QString createDataBase();
    // Reads the whole bank anew; a failed read empties it, closes the file and emits openFailed.
    bool extractDataFromDatabase();
    // Returns whether every change reached the file; otherwise saveFailed has said why.
    bool saveChangesToDataBase();
    void exportDataBaseAsCSV(QString path);

private:
    QString fillDataBaseWithStdLangs();
    QString runAll(const QStringList &statements);
    void failOpening(const QString &message);

    UserDataBase m_bank;
    QSqlDatabase m_db;
};
