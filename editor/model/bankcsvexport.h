#pragma once

#include "editor/model/userdatabase.h"

class QIODevice;
#include <QString>

// The bank as the editor's multi-language CSV: a header row, then one row per question with a block of
// fields per language (code, category, question, right answers, wrong answers, each answer with its
// explanation, and a closing "||||||||||||"), rows ending in CR LF. A text holding ";", a quote or a
// line break is quoted, so that the import reads every text back as it was.
namespace BankCsvExport {

// Writes the file as UTF-8 behind a byte-order mark, which spreadsheets need to read it as UTF-8; false
// when the device took less than it was given.
bool write(const UserDataBase &bank, QIODevice &device);
// The file name the export writes: ".csv" is added unless the path holds ".csv" or ".CSV" already.
QString fileNameFor(const QString &path);

} // namespace BankCsvExport
