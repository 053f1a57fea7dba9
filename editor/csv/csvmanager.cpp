#include "editor/csv/csvmanager.h"

#include "editor/csv/csvparsing.h"
#include "editor/csv/csvrows.h"
#include "editor/csv/importlog.h"

#include <QFile>

CSVManager::CSVManager(QObject *parent) : QObject(parent)
{
    connect(this, &CSVManager::convertionError, this, &CSVManager::showErrors);
    connect(this, &CSVManager::convertionWarning, this, &CSVManager::showErrors);
}

void CSVManager::showErrors(QString s)
{
    qCDebug(importLog).noquote() << s;
}

bool CSVManager::readFile(const QString &path, bool quizAppFile)
{
    QFile file(path);
    if (!file.exists())
        return false;
    // Read only: a file that is read-only, or open in another program for reading, still imports.
    if (!file.open(QIODevice::ReadOnly)) {
        emit convertionError(QStringLiteral("File is still in use?!"));
        return false;
    }
    rows = CsvRows::split(file.readAll(),
                          quizAppFile ? CsvRows::Encoding::LocalText : CsvRows::Encoding::Latin1);
    return true;
}

void CSVManager::openCSVFileAt(QString s, int langId)
{
    openCSVFileAt(s, QList<int>{langId});
}

void CSVManager::openCSVFileAt(QString s)
{
    openCSVFileAt(s, 1);
}

void CSVManager::openCSVFileAt(QString s, QList<int> lang)
{
    if (!readFile(s, false))
        return;
    if (rows.size() <= 1) {
        emit convertionError(QStringLiteral("Is the File Empty?"));
        return;
    }
    emit gainedNewData(extractMultiLangMode(lang));
}

UserDataBase CSVManager::extractMultiLangMode(QList<int> lang)
{
    UserDataBase data;
    data.categories = CsvParsing::multiLanguage(rows, lang);
    return data;
}

void CSVManager::openAlternativeCSVFileAt(QString s, QList<int> lang)
{
    if (!readFile(s, true))
        return;
    if (rows.size() <= 5) {
        emit convertionError(QStringLiteral("Is the File Empty?"));
        return;
    }
    UserDataBase data;
    if (lang.size() < 3)
        emit tooFewLanguages(lang.size());
    else
        data.categories = CsvParsing::quizApp(rows, lang);
    emit gainedNewData(data);
}
