#pragma once

#include <QString>
#include <QtGlobal>

// What every import of a CSV file shares.
namespace CsvFile {

// A larger file is refused by name instead of filling the memory.
constexpr qint64 largestSize = 256 * 1024 * 1024;

// Why a file of this size is refused, naming it; empty when it can be read.
QString sizeProblem(const QString &fileName, qint64 size);

} // namespace CsvFile
