#include "common/core/textdecoding.h"

#include <QTextCodec>

namespace TextDecoding {

namespace {

constexpr int utf8Mib = 106;

struct Utf8Scan
{
    int firstInvalid = -1; // byte offset
    bool multiByte = false;
};

Utf8Scan scanUtf8(const QByteArray &bytes)
{
    Utf8Scan scan;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int size = bytes.size();
    for (int i = 0; i < size;) {
        const unsigned char lead = data[i];
        int length = 1;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else if (lead >= 0x80)
            length = 0; // a continuation byte or a byte UTF-8 never uses
        bool valid = length > 0 && i + length <= size;
        for (int k = 1; valid && k < length; ++k)
            valid = (data[i + k] & 0xC0) == 0x80;
        if (!valid) {
            if (scan.firstInvalid < 0)
                scan.firstInvalid = i;
            ++i;
            continue;
        }
        scan.multiByte = scan.multiByte || length > 1;
        i += length;
    }
    return scan;
}

} // namespace

QTextCodec *codecWithoutMark(bool validUtf8)
{
    QTextCodec *locale = QTextCodec::codecForLocale();
    if (locale->mibEnum() != utf8Mib || validUtf8)
        return locale;
    return QTextCodec::codecForName("Windows-1252");
}

QString decodeLocalText(const QByteArray &bytes)
{
    if (QTextCodec *unicode = QTextCodec::codecForUtfText(bytes, nullptr)) {
        QString text = unicode->toUnicode(bytes);
        if (text.startsWith(QChar::ByteOrderMark))
            text.remove(0, 1);
        return text;
    }
    QTextCodec *locale = QTextCodec::codecForLocale();
    if (locale->mibEnum() != utf8Mib)
        return locale->toUnicode(bytes);

    QTextCodec::ConverterState state;
    const QString text = locale->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return codecWithoutMark(false)->toUnicode(bytes);
}

int damagedUtf8Line(const QByteArray &bytes)
{
    // A UTF-16 or UTF-32 text says so with its byte-order mark; it is no UTF-8 at all.
    if (QTextCodec *unicode = QTextCodec::codecForUtfText(bytes, nullptr);
        unicode && unicode->mibEnum() != utf8Mib)
        return 0;
    const Utf8Scan scan = scanUtf8(bytes);
    if (scan.firstInvalid < 0 || !scan.multiByte)
        return 0;
    return bytes.left(scan.firstInvalid).count('\n') + 1;
}

void Utf8LineCheck::addLine(const QByteArray &line)
{
    ++lines;
    const Utf8Scan scan = scanUtf8(line);
    if (scan.firstInvalid >= 0 && firstInvalidLine == 0)
        firstInvalidLine = lines;
    multiByte = multiByte || scan.multiByte;
}

} // namespace TextDecoding
