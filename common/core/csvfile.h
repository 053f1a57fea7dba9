// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What every import of a CSV file shares.
namespace CsvFile {

// Whether a sheet's first line is a row of column titles ("Kategorie;Frage;Antwort 1", "DE;EN;EE"): every
// field that holds text is a word of such a title in German, English or Estonian (a number after it
// allowed), naming more than one role or more than one language. A layout without a header row would read
// it as a question and shift every line after it.
bool looksLikeHeaderRow(const QStringList &fields);

// What to say of such a line, in the context "CsvFile".
QString headerRowProblem(const QString &fileName, int line);

// Why a file cannot be read, naming it, with the system's reason.
QString openProblem(const QString &fileName, const QString &reason);

// A larger file is refused by name instead of filling the memory.
constexpr qint64 largestSize = 256 * 1024 * 1024;

// Why a file of this size is refused, naming it; empty when it can be read. largest is the limit.
QString sizeProblem(const QString &fileName, qint64 size, qint64 largest = largestSize);

// Whether a field starting with these bytes is written with an apostrophe before it, so that no
// spreadsheet takes it for a formula (=, +, -, @, tab, CR) and an apostrophe the text itself starts with
// before one of them (or before another apostrophe) comes back too. CsvTable drops that one apostrophe
// again.
bool needsFormulaGuard(const char *text, int size);

// A text as one field of a line that CsvTable reads back unchanged: guarded against formulas as above; in
// double quotes, each quote doubled, when it holds ";", a quote or a line break (or starts with U+FEFF),
// else as it is. An empty text that must keep its place is written as "", since an empty field may be
// dropped where it stands.
QString field(const QString &text, bool keepEmpty = false);
// The same for a text as UTF-8, appended to the bytes of a line.
void appendField(QByteArray &line, const QByteArray &utf8, bool keepEmpty = false);

} // namespace CsvFile
