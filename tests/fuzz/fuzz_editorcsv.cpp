// Feeds any bytes to the editor's CSV parsing in every layout and encoding: it must never crash.
#include "editor/csv/csvparsing.h"
#include "editor/csv/csvrows.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    for (CsvRows::Encoding encoding : {CsvRows::Encoding::Latin1, CsvRows::Encoding::LocalText}) {
        const QList<QStringList> rows = CsvRows::split(bytes, encoding);
        CsvParsing::multiLanguage(rows, {1, 2, 3});
        CsvParsing::multiLanguage(rows, {});
        CsvParsing::quizApp(rows, {1, 2, 3});
    }
    return 0;
}
