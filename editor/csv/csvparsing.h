// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"

#include <QList>
#include <QString>

class CsvTable;

// The importers' parsing of a file's records into new categories, questions and answers. A file that does
// not fit its layout is refused whole, with the file, the line and the reason.
namespace CsvParsing {

struct Parsed
{
    QList<Category> categories;
    QString problem;     // why the file was refused; then there are no categories
    int paddedLines = 0; // lines whose missing fields were filled with " SAMPLE TEXT "
};

// The editor's own layout: a header line, then a line per question with a block of twelve fields per
// language (the last one, a placeholder, may be missing); lang holds the language id of block 0, 1, ...
// (empty: block 0 with id -1). Blocks are matched by position: texts of later blocks join the elements of
// block 0. Empty lines are skipped.
Parsed multiLanguage(const CsvTable &table, const QString &fileName, QList<qint64> lang);
// The quiz application's layout: groups of six lines (category, question, right answer with its
// explanations, three wrong answers), the fields in the languages lang[0], lang[1], lang[2]; empty lines
// between them are skipped, and a line of five fields or fewer is filled up with " SAMPLE TEXT ". Every
// question gets a category of its own. lang must hold at least three ids.
Parsed quizApp(const CsvTable &table, const QString &fileName, const QList<qint64> &lang);

} // namespace CsvParsing
