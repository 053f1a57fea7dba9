// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the CSV reader, decoding included: it must never crash, a problem must name a line
// that exists, the fields counted and taken as UTF-8 must be those the split records hold, and every
// table it reads must come back the same when written out and read again.
#include "common/core/csvfile.h"
#include "common/core/csvtable.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QString problem;
    const CsvTable table = CsvTable::parse(bytes, QStringLiteral("f"), problem);
    if (!problem.isEmpty()) {
        // "f, line N: ..."; no more lines than line end bytes, and one.
        const int line = problem.section(QLatin1Char(' '), 2, 2).chopped(1).toInt();
        if (table.recordCount() != 0 || line < 1 || line > bytes.count('\n') + bytes.count('\r') + 1)
            std::abort();
        return 0;
    }
    QString written;
    bool anySeparator = false;
    for (int record = 0; record < table.recordCount(); ++record) {
        if (record > 0 && table.line(record) <= table.line(record - 1))
            std::abort();
        const CsvRecord read = table.record(record);
        anySeparator = anySeparator || read.fields.size() > 1;
        QStringList fields;
        QStringList present;
        for (int index = 0; index < read.fields.size(); ++index) {
            fields << CsvFile::field(read.fields.at(index), read.quoted.at(index));
            if (!read.fields.at(index).isEmpty() || read.quoted.at(index))
                present << read.fields.at(index);
        }
        // The count kept from the first reading, and the fields that count as UTF-8, agree with the split
        // record.
        if (table.presentFieldCount(record) != present.size())
            std::abort();
        QStringList presentUtf8;
        for (const QByteArray &field : table.presentFields(record))
            presentUtf8 << CsvTable::fieldText(field);
        if (presentUtf8 != present)
            std::abort();
        written += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    QString again;
    const CsvTable reread = CsvTable::parse(written.toUtf8(), QStringLiteral("f"), again);
    // Records of one field each, holding "," or tabs, are written without any ";": such a sheet is one
    // saved with another separator, refused as such.
    if (!anySeparator && again.contains(QStringLiteral("not by \";\"")))
        return 0;
    if (!again.isEmpty() || reread.recordCount() != table.recordCount())
        std::abort();
    for (int record = 0; record < table.recordCount(); ++record) {
        if (reread.record(record).fields != table.record(record).fields)
            std::abort();
    }
    return 0;
}
