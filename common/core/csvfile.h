#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What every import of a CSV file shares.
namespace CsvFile {

// A larger file is refused by name instead of filling the memory.
constexpr qint64 largestSize = 256 * 1024 * 1024;

// Why a file of this size is refused, naming it; empty when it can be read.
QString sizeProblem(const QString &fileName, qint64 size);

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
