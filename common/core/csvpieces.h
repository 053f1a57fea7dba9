// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSharedPointer>
#include <QString>

#include <functional>

class CsvTable;

// A CSV file read as CsvTable reads it, but a piece at a time, so that a file of any size costs about a
// piece of memory: each piece is a CsvTable of whole records with the file's own line numbers. The file
// is read twice, first for its encoding, which every byte decides.
namespace CsvPieces {

// Hands the pieces of the file in order to take, which returns false to stop reading records. Returns
// what is wrong with the file, as CsvTable::read says it (a file saved with another separator also when
// take stopped early, as that is the file's first fault), or an empty text.
QString read(const QString &fileName, const std::function<bool(const QSharedPointer<const CsvTable> &)> &take,
             int pieceBytes = 1 << 20);

} // namespace CsvPieces
