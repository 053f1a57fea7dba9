// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/csv/csvparsing.h"
#include "editor/model/userdatabase.h"
#include "editor/model/workprogress.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Reads question files into a separate bank of new elements and hands it over with gainedNewData: the
// editor's own single- and multi-language layout, and the file the quiz application exports.
class CSVManager : public QObject
{
    Q_OBJECT
public:
    explicit CSVManager(QObject *parent = nullptr);

    // Reading and parsing a file go through the runner; by default they run at once on the calling
    // thread.
    void setWorkRunner(WorkRunner runner) { m_runWork = std::move(runner); }

signals:
    void convertionError(QString message);
    void convertionWarning(QString message);
    void gainedNewData(UserDataBase data);
    // The quiz application's file needs three languages; nothing was imported.
    void tooFewLanguages(int given);
    // After gainedNewData: the file's questions, all with their texts; paddedLines of its lines lacked
    // fields, which hold " SAMPLE TEXT " now.
    void imported(QString fileName, int questions, int paddedLines);

public:
    // What a confirmation adds about padded lines; empty when there were none.
    static QString paddedNote(int paddedLines);

public slots:
    void openCSVFileAt(QString s, qint64 langId);
    void openCSVFileAt(QString s);
    void openCSVFileAt(QString s, QList<qint64> lang);
    void openAlternativeCSVFileAt(QString s, QList<qint64> lang);

private slots:
    void showErrors(QString s);

private:
    // Reads the file and parses its table, through the runner, then hands the result over. Nothing
    // comes of a path without a file; a file that cannot be read or does not fit its layout is
    // refused whole, which convertionError says.
    void import(const QString &path, const std::function<CsvParsing::Parsed(const CsvTable &)> &parse);

    WorkRunner m_runWork = runHere;
};
