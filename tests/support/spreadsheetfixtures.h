// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The sheets a teacher wrote in LibreOffice Calc (tests/fixtures/spreadsheet/*.fods) and the CSV files
// Calc saved from them. What an import must give is read from the sheet's cells, never from a CSV file.
namespace SpreadsheetFixtures {

QString path(const QString &fileName);

// The cells of the sheet's first table, row by row; a cell of several paragraphs is one text with "\n"
// between them.
QList<QStringList> cells(const QString &fodsName);

// The questions of a sheet, a line per element: "C " category, "Q " question, "+ " right and "- " wrong
// answers, texts of the languages joined by "|", explanations after " / ".
// In the quiz layout: six rows a question, empty rows skipped; wrong answers have no explanations.
QStringList quizLayoutQuestions(const QList<QStringList> &rows);
// In the editor's layout: a header row, then a row a question with a block of twelve cells per
// language; blocks gives how many are read.
QStringList editorLayoutQuestions(const QList<QStringList> &rows, int blocks);

} // namespace SpreadsheetFixtures
