// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/csvpieces.h"

#include "common/core/csvfile.h"
#include "common/core/csvseparator.h"
#include "common/core/csvtable.h"
#include "common/core/textdecoding.h"

#include <QFile>

namespace CsvPieces {

QString read(const QString &fileName, const std::function<bool(const QSharedPointer<const CsvTable> &)> &take,
             int pieceBytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return CsvFile::openProblem(fileName, file.errorString());
    TextDecoding::EncodingScan encoding;
    for (QByteArray bytes; !(bytes = file.read(pieceBytes)).isEmpty();)
        encoding.feed(bytes.constData(), int(bytes.size()));
    if (file.error() != QFileDevice::NoError || !file.seek(0))
        return CsvFile::openProblem(fileName, file.errorString());
    const TextDecoding::EncodingScan::Verdict verdict = encoding.finish();
    if (verdict.damagedLine > 0)
        return CsvTable::damagedProblem(fileName, verdict.damagedLine);

    TextDecoding::Decoder decoder(verdict);
    CsvSeparatorScan separators;
    QString problem;
    bool reading = true;
    QByteArray pending; // text of a record not yet whole
    // A record longer than a piece (or a quote never closed) is read again only once the text has doubled,
    // so that it costs its length a few times over, not once per piece.
    qsizetype tried = 0;
    int line = 1;
    for (bool last = false; !last;) {
        const QByteArray bytes = file.read(pieceBytes);
        if (file.error() != QFileDevice::NoError)
            return CsvFile::openProblem(fileName, file.errorString());
        last = bytes.isEmpty() || file.atEnd();
        const QByteArray utf8 = decoder.decode(bytes.constData(), int(bytes.size()));
        separators.feed(utf8.constData(), int(utf8.size()));
        if (!reading)
            continue; // only the separator is still to be told
        pending += utf8;
        if (!last && pending.size() < 2 * tried)
            continue;
        int consumed = 0;
        const auto piece = QSharedPointer<const CsvTable>::create(
            CsvTable::parseRecords(pending, line, last, consumed, fileName, problem));
        pending = pending.mid(consumed);
        tried = consumed == 0 ? pending.size() : 0;
        reading = problem.isEmpty() && (piece->recordCount() == 0 || take(piece));
    }
    if (const char separator = separators.finish())
        return CsvSeparatorScan::problem(fileName, separator);
    return problem;
}

} // namespace CsvPieces
