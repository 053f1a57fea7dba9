#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

namespace TextDecoding {

// Text of a file written by the quiz application or a spreadsheet: a byte-order mark decides the
// encoding; otherwise the locale's. Where the locale is UTF-8 but the bytes are not, they were written
// on Windows and are read as Windows-1252 so that umlauts survive.
QString decodeLocalText(const QByteArray &bytes);

// Where a UTF-8 text is damaged: the 1-based line of the first byte that is no UTF-8, when the bytes also
// hold valid multi-byte sequences (so they are UTF-8, not Windows-1252); 0 otherwise, and for a text
// marked as UTF-16 or UTF-32.
int damagedUtf8Line(const QByteArray &bytes);

// The codec decodeLocalText uses for bytes without a byte-order mark, given whether they are valid UTF-8.
QTextCodec *codecWithoutMark(bool validUtf8);

// The judgement of damagedUtf8Line made one line at a time, for a text read piece by piece. A line ends
// at LF, which no UTF-8 sequence contains, so the pieces judge as the whole does.
class Utf8LineCheck
{
public:
    void addLine(const QByteArray &line);
    int damagedLine() const { return multiByte ? firstInvalidLine : 0; }

private:
    int lines = 0;
    int firstInvalidLine = 0;
    bool multiByte = false;
};

} // namespace TextDecoding
