#pragma once

#include <QByteArray>
#include <QString>

namespace TextDecoding {

// Text of a file written by the quiz application or a spreadsheet: a byte-order mark decides the
// encoding; otherwise the locale's. Where the locale is UTF-8 but the bytes are not, they were written
// on Windows and are read as Windows-1252 so that umlauts survive.
QString decodeLocalText(const QByteArray &bytes);

// Where a UTF-8 text is damaged: the 1-based line of the first byte that is no UTF-8, when the bytes also
// hold valid multi-byte sequences (so they are UTF-8, not Windows-1252); 0 otherwise, and for a text
// marked as UTF-16 or UTF-32.
int damagedUtf8Line(const QByteArray &bytes);

} // namespace TextDecoding
