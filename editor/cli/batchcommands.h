// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/platforms/platformformat.h"
#include "editor/print/testpaper.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the editor does without a window, by the same code as the window: each returns why it failed,
// or an empty text, and leaves the database as it was when it fails.
namespace BatchCommands {

enum class ImportKind
{
    SingleLanguage,
    MultiLanguage,
    QuizApp,
    Aiken,
    Gift,
    MoodleXml
};

// Imports the file into the database (created when it does not exist) with those language ids, merges
// as the window does and saves in one transaction. summary says what was imported.
QString importFile(ImportKind kind, const QString &file, const QList<qint64> &langIds,
                   const QString &database, QString &summary);
// The database's bank as the editor's CSV file; summary names the file written.
QString exportCsv(const QString &out, const QString &database, QString &summary);
// The database's bank in a learning platform's format, in the language langId (0: the bank's first);
// summary says how many questions went out and which were left out.
QString exportTo(PlatformFormat format, const QString &out, qint64 langId, const QString &database,
                 QString &summary);
// The database's problems (BankCheck), a line each.
QString checkBank(const QString &database, QStringList &problems);
// What the learners' results say of each question asked (BankStatistics), in the bank's first language,
// as CSV; since, when valid, leaves out older results.
QString statistics(const QString &database, const QDate &since, QByteArray &csv);
// The whole bank at one address (a file or a server's URL) into another that holds no questions.
QString copyBank(const QString &from, const QString &to, QString &summary);
// A test on paper from the database's bank as a PDF file, and its answer key as another where keyOut is
// given; summary says how many questions on how many pages, and the seed of a shuffled test.
QString printTest(const TestChoice &choice, const QString &out, const QString &keyOut,
                  const QString &database, QString &summary);
// The three example files into the folder.
QString writeExamples(const QString &folder, QString &summary);

} // namespace BatchCommands
