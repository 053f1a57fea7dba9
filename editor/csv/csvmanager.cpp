#include "editor/csv/csvmanager.h"

#include "common/core/csvfile.h"

#include "editor/csv/csvparsing.h"
#include "editor/csv/csvrows.h"
#include "editor/csv/importlog.h"

#include <QDir>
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

bool CSVManager::import(const QString &path, bool quizAppFile, int headerRows,
                        const std::function<void(const QList<QStringList> &rows)> &parse)
{
    enum class Outcome
    {
        Missing,
        InUse,
        TooLarge,
        Empty,
        Read
    };
    Outcome outcome = Outcome::Missing;
    QString sizeProblem;
    WorkProgress progress;
    m_runWork({tr("Reading %1 ...").arg(QDir::toNativeSeparators(path))}, progress, [&] {
        QFile file(path);
        if (!file.exists())
            return;
        // Read only: a file that is read-only, or open in another program for reading, still imports.
        if (!file.open(QIODevice::ReadOnly)) {
            outcome = Outcome::InUse;
            return;
        }
        sizeProblem = CsvFile::sizeProblem(path, file.size());
        if (!sizeProblem.isEmpty()) {
            outcome = Outcome::TooLarge;
            return;
        }
        const QList<QStringList> rows = CsvRows::split(
            file.readAll(), quizAppFile ? CsvRows::Encoding::LocalText : CsvRows::Encoding::Latin1);
        if (rows.size() <= headerRows) {
            outcome = Outcome::Empty;
            return;
        }
        parse(rows);
        outcome = Outcome::Read;
    });
    if (outcome == Outcome::InUse)
        emit convertionError(QStringLiteral("File is still in use?!"));
    if (outcome == Outcome::TooLarge)
        emit convertionError(sizeProblem);
    if (outcome == Outcome::Empty)
        emit convertionError(QStringLiteral("Is the File Empty?"));
    return outcome == Outcome::Read;
}

void CSVManager::openCSVFileAt(QString s, qint64 langId)
{
    openCSVFileAt(s, QList<qint64>{langId});
}

void CSVManager::openCSVFileAt(QString s)
{
    openCSVFileAt(s, 1);
}

void CSVManager::openCSVFileAt(QString s, QList<qint64> lang)
{
    UserDataBase data;
    if (import(s, false, 1, [&](const QList<QStringList> &rows) {
            data.categories = CsvParsing::multiLanguage(rows, lang);
        }))
        emit gainedNewData(data);
}

void CSVManager::openAlternativeCSVFileAt(QString s, QList<qint64> lang)
{
    UserDataBase data;
    const bool enoughLanguages = lang.size() >= 3;
    if (!import(s, true, 5, [&](const QList<QStringList> &rows) {
            if (enoughLanguages)
                data.categories = CsvParsing::quizApp(rows, lang);
        }))
        return;
    if (!enoughLanguages)
        emit tooFewLanguages(lang.size());
    emit gainedNewData(data);
}
