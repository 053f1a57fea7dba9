// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0; // a continuation byte or a byte UTF-8 never uses
        // The second byte's range also refuses overlong forms, surrogates (ED A0..BF) and code points
        // beyond U+10FFFF.
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                secondLow = 0xA0;
            else if (lead == 0xED)
                secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                secondLow = 0x90;
            else if (lead == 0xF4)
                secondHigh = 0x8F;
        }
        bool valid =
            length > 0 && i + length <= size && data[i + 1] >= secondLow && data[i + 1] <= secondHigh;
        for (int k = 2; valid && k < length; ++k)
            valid = (data[i + k] & 0xC0) == 0x80;
        if (!valid) {
            if (scan.firstInvalid < 0)
                scan.firstInvalid = i;
            ++i;
            continue;
        }
        scan.multiByte = true;
        i += length;
    }
    return scan;
}

// The 1-based line of a byte; a line ends with LF, CR LF or a lone CR.
int lineOf(const QByteArray &bytes, int offset)
{
    int line = 1;
    for (int i = 0; i < offset; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

} // namespace

Utf8Text toUtf8(QByteArray bytes)
{
    bool markedUtf8 = false;
    if (QTextCodec *marked = QTextCodec::codecForUtfText(bytes, nullptr)) {
        if (marked->mibEnum() != utf8Mib) {
            QString text = marked->toUnicode(bytes);
            while (text.startsWith(QChar::ByteOrderMark))
                text.remove(0, 1);
            return {text.toUtf8(), 0};
        }
        markedUtf8 = true;
    }
    // A mark written twice is no text either.
    while (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const Utf8Scan scan = scanUtf8(bytes);
    if (scan.firstInvalid < 0)
        return {std::move(bytes), 0};
    if (scan.multiByte || markedUtf8)
        return {QByteArray(), lineOf(bytes, scan.firstInvalid)};
    return {QTextCodec::codecForName("Windows-1252")->toUnicode(bytes).toUtf8(), 0};
}

QString text(const char *utf8, int size)
{
    if (size >= 3 && qstrncmp(utf8, "\xEF\xBB\xBF", 3) == 0)
        return QChar(QChar::ByteOrderMark) + text(utf8 + 3, size - 3);
    return QString::fromUtf8(utf8, size);
}

} // namespace TextDecoding
