// Feeds any bytes to the text decoding of CSV files: it must never crash, and a text it calls damaged
// UTF-8 must name a line that exists.
#include "common/core/textdecoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    TextDecoding::decodeLocalText(bytes);
    const int line = TextDecoding::damagedUtf8Line(bytes);
    if (line < 0 || line > bytes.count('\n') + 1)
        std::abort();
    return 0;
}
