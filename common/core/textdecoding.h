#pragma once

#include <QByteArray>
#include <QString>

namespace TextDecoding {

// Text of a file written by the quiz application or a spreadsheet: a byte-order mark decides the
// encoding; otherwise the locale's. Where the locale is UTF-8 but the bytes are not, they were written
// on Windows and are read as Windows-1252 so that umlauts survive.
QString decodeLocalText(const QByteArray &bytes);

} // namespace TextDecoding
