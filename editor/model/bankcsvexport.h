// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"

class QIODevice;
#include <QString>

// The bank as the editor's multi-language CSV: a header row, then one row per question with a block of
// fields per language (code, category, question, right answers, wrong answers, each answer with its
// explanation, and a closing "||||||||||||"), rows ending in CR LF. A text holding ";", a quote or a
// line break is quoted, so that the import reads every text back as it was.
namespace BankCsvExport {

// Whether the layout carries the question: its block holds one right and three wrong answers. Any other
// question would shift the fields after it, or come back with a right answer read as wrong.
bool carries(const Question &question);
// Writes the file as UTF-8 behind a byte-order mark, which spreadsheets need to read it as UTF-8, with
// every question the layout carries; false when the device took less than it was given.
bool write(const UserDataBase &bank, QIODevice &device);
// The questions write() leaves out, each as "category: question (R right of N answers)" in the bank's
// first language.
QStringList leftOut(const UserDataBase &bank);
// What to say of the questions left out of the file, one a line.
QString leftOutNote(const QString &fileName, const QStringList &leftOut);
// The file name the export writes: ".csv" is added unless the path holds ".csv" or ".CSV" already.
QString fileNameFor(const QString &path);

} // namespace BankCsvExport
