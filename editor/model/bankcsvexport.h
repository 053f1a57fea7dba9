#pragma once

#include "editor/model/userdatabase.h"

#include <QByteArray>
#include <QString>

// The bank as the editor's multi-language CSV: a header row, then one row per question with a block of
// fields per language (code, category, question, right answers, wrong answers, each answer with its
// explanation, and a closing "||||||||||||"), rows ending in CR LF.
namespace BankCsvExport {

QString text(const UserDataBase &bank);
// Latin-1 bytes of the text; every character outside Latin-1 becomes "?" and is counted.
QByteArray toLatin1(const QString &text, int &replacedCharacters);
// The file name the export writes: ".csv" is added unless the path holds ".csv" or ".CSV" already.
QString fileNameFor(const QString &path);

} // namespace BankCsvExport
