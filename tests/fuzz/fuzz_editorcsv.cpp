// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the editor's CSV parsing in every layout: it must never crash, and a file it
// refuses yields no categories.
#include "common/core/csvtable.h"
#include "editor/csv/csvparsing.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QString problem;
    const CsvTable table = CsvTable::parse(bytes, QStringLiteral("f"), problem);
    for (const CsvParsing::Parsed &parsed : {CsvParsing::multiLanguage(table, QStringLiteral("f"), {1, 2, 3}),
                                             CsvParsing::multiLanguage(table, QStringLiteral("f"), {}),
                                             CsvParsing::quizApp(table, QStringLiteral("f"), {1, 2, 3})}) {
        if (!parsed.problem.isEmpty() && !parsed.categories.isEmpty())
            std::abort();
    }
    return 0;
}
