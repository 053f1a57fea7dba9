// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/csv/csvmanager.h"

#include "common/core/csvfile.h"
#include "common/core/csvtable.h"

#include "editor/csv/importlog.h"

#include <QDir>
#include <QFile>

CSVManager::CSVManager(QObject *parent) : QObject(parent)
{
    // Problems reach the log through the same signals other listeners get, so import only has to
    // emit them.
    connect(this, &CSVManager::convertionError, this, &CSVManager::showErrors);
    connect(this, &CSVManager::convertionWarning, this, &CSVManager::showErrors);
}

void CSVManager::showErrors(QString s)
{
    qCDebug(importLog).noquote() << s;
}

QString CSVManager::paddedNote(int paddedLines)
{
    // The empty text lets a caller append the note unconditionally; otherwise tr puts paddedLines
    // in place of %n.
    if (paddedLines == 0)
        return QString();
    return tr("%n line(s) lacked fields, which were filled with \" SAMPLE TEXT \".", "", paddedLines);
}

// The work captures found, parsed and parse by reference, so the runner must have finished it
// before returning. The signals are emitted afterwards, outside the runner.
void CSVManager::import(const QString &path, const std::function<CsvParsing::Parsed(const CsvTable &)> &parse)
{
    // Keeps a missing file, which ends silently, apart from a refused one, which is reported.
    bool found = true;
    CsvParsing::Parsed parsed;
    WorkProgress progress;
    m_runWork({tr("Reading %1 ...").arg(QDir::toNativeSeparators(path))}, progress, [&] {
        QFile file(path);
        if (!file.exists()) {
            found = false;
            return;
        }
        // Read only: a file that is read-only, or open in another program for reading, still imports.
        if (!file.open(QIODevice::ReadOnly)) {
            parsed.problem = QStringLiteral("File is still in use?!");
            return;
        }
        // Checked before readAll, so a file refused for its size is never loaded.
        parsed.problem = CsvFile::sizeProblem(path, file.size());
        if (!parsed.problem.isEmpty())
            return;
        const CsvTable table = CsvTable::parse(file.readAll(), path, parsed.problem);
        // This replaces parsed as a whole, so a problem found by the layout's parser is reported
        // below like a reading error.
        if (parsed.problem.isEmpty())
            parsed = parse(table);
    });
    if (!found)
        return;
    if (!parsed.problem.isEmpty()) {
        emit convertionError(parsed.problem);
        return;
    }
    UserDataBase data;
    data.categories = std::move(parsed.categories);
    int questions = 0;
    for (const Category &category : qAsConst(data.categories))
        questions += category.questions.size();
    emit gainedNewData(data);
    emit imported(path, questions, parsed.paddedLines);
}

void CSVManager::openCSVFileAt(QString s, qint64 langId)
{
    // One id limits the import to block 0: a row of 24 fields gives min(24 / 12, 1) = 1 block.
    openCSVFileAt(s, QList<qint64>{langId});
}

void CSVManager::openCSVFileAt(QString s)
{
    openCSVFileAt(s, 1);
}

void CSVManager::openCSVFileAt(QString s, QList<qint64> lang)
{
    const auto parse = [&](const CsvTable &table) { return CsvParsing::multiLanguage(table, s, lang); };
    import(s, parse);
}

void CSVManager::openAlternativeCSVFileAt(QString s, QList<qint64> lang)
{
    // The parser reads ids 0 to 2 unchecked, so shorter lists must stop here; ids beyond the third
    // are ignored.
    if (lang.size() < 3) {
        emit tooFewLanguages(lang.size());
        return;
    }
    const auto parse = [&](const CsvTable &table) { return CsvParsing::quizApp(table, s, lang); };
    import(s, parse);
}
