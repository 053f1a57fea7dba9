// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/textdecoding.h"

#include <QTextCodec>
#include <QTextDecoder>

namespace TextDecoding {

namespace {

// Finds out which encoding a file's bytes are in and turns them into UTF-8, in two passes.
// EncodingScan takes the bytes in pieces, settles the marks at the start, then checks the rest as
// UTF-8 while counting lines, and finish() turns what was found into a Verdict. A Decoder built
// from that verdict then takes the same bytes again from the first one. toUtf8 runs both passes
// over one array in memory.
constexpr int utf8Mib = 106;
const char utf8Mark[] = "\xEF\xBB\xBF";

} // namespace

EncodingScan::EncodingScan() = default;

void EncodingScan::feed(const char *data, int size)
{
    if (!m_headDone) {
        // A mark is told by the first four bytes, and UTF-8 marks may follow one another.
        m_head.append(data, size);
        // Four bytes are needed because FF FE alone marks UTF-16, while FF FE 00 00 marks UTF-32.
        // Taking off a UTF-8 mark shortens m_head, so the loop may have to wait for the next
        // piece: EF BB BF 41 leaves one byte.
        for (;;) {
            if (m_head.size() < 4)
                return;
            if (QTextCodec *marked =
                    m_verdict.markBytes == 0 ? QTextCodec::codecForUtfText(m_head, nullptr) : nullptr;
                marked && marked->mibEnum() != utf8Mib) {
                m_verdict.codec = marked;
                m_headDone = true;
                return;
            }
            if (!m_head.startsWith(utf8Mark))
                break;
            m_marked = true;
            m_verdict.markBytes += 3;
            m_head.remove(0, 3);
        }
        m_headDone = true;
        // The bytes held back are scanned now, since later calls scan only their own piece and the
        // carry.
        const QByteArray head = std::exchange(m_head, QByteArray());
        scanUtf8(reinterpret_cast<const unsigned char *>(head.constData()), int(head.size()), false);
        return;
    }
    if (m_verdict.codec)
        return;
    if (m_carry.isEmpty()) {
        scanUtf8(reinterpret_cast<const unsigned char *>(data), size, false);
    } else {
        // m_carry is emptied before the scan, which fills it again when the joined bytes also end
        // inside a character.
        const QByteArray joined = std::exchange(m_carry, QByteArray()) + QByteArray::fromRawData(data, size);
        scanUtf8(reinterpret_cast<const unsigned char *>(joined.constData()), int(joined.size()), false);
    }
}

EncodingScan::Verdict EncodingScan::finish()
{
    if (!m_headDone) {
        // A file of fewer than four bytes: told by what there is.
        m_headDone = true;
        if (QTextCodec *marked =
                m_verdict.markBytes == 0 ? QTextCodec::codecForUtfText(m_head, nullptr) : nullptr) {
            if (marked->mibEnum() != utf8Mib) {
                m_verdict.codec = marked;
                return m_verdict;
            }
        }
        while (m_head.startsWith(utf8Mark)) {
            m_marked = true;
            m_verdict.markBytes += 3;
            m_head.remove(0, 3);
        }
        // What is left is handed on like a cut-off character, so that the one scan below judges
        // both cases.
        m_carry = std::exchange(m_head, QByteArray());
    }
    if (m_verdict.codec)
        return m_verdict;
    const QByteArray carry = std::exchange(m_carry, QByteArray());
    // With last set, a character still incomplete is invalid: a file ending in E2 82 has a bad
    // byte there.
    scanUtf8(reinterpret_cast<const unsigned char *>(carry.constData()), int(carry.size()), true);
    if (!m_invalid)
        return m_verdict;
    if (m_multiByte || m_marked)
        return {nullptr, m_verdict.markBytes, m_line};
    return {QTextCodec::codecForName("Windows-1252"), 0, 0};
}

// The scan goes on after the first bad byte, because a valid multi-byte character further on still
// changes the verdict. Only m_line stands still from then on, so it keeps the line of that first
// byte.
void EncodingScan::scanUtf8(const unsigned char *data, int size, bool last)
{
    for (int i = 0; i < size;) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            if (!m_invalid) {
                // A line ends with LF, CR LF or a lone CR.
                if (m_afterCr && lead != '\n')
                    ++m_line;
                m_afterCr = lead == '\r';
                if (lead == '\n')
                    ++m_line;
            }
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
        // At most three bytes are carried, and they are not judged before the next piece or
        // finish().
        if (length > 0 && i + length > size && !last) {
            // Told once the rest of the character has come.
            m_carry = QByteArray(reinterpret_cast<const char *>(data + i), size - i);
            return;
        }
        // The length is tested before data[i + 1] is read, which keeps the reads inside the piece.
        bool valid =
            length > 0 && i + length <= size && data[i + 1] >= secondLow && data[i + 1] <= secondHigh;
        for (int k = 2; valid && k < length; ++k)
            valid = (data[i + k] & 0xC0) == 0x80;
        if (!m_invalid && m_afterCr) {
            ++m_line;
            m_afterCr = false;
        }
        if (!valid) {
            m_invalid = true;
            // Moving on by one byte finds a character right behind a bad lead: in C3 C3 A9 the
            // first C3 is bad and C3 A9 is valid.
            ++i;
            continue;
        }
        m_multiByte = true;
        i += length;
    }
}

Decoder::Decoder(const EncodingScan::Verdict &verdict)
    : m_marksLeft(verdict.markBytes), m_decoder(verdict.codec ? verdict.codec->makeDecoder() : nullptr)
{}

// The unique_ptr can delete a QTextDecoder only where the type is complete, and the header merely
// declares it.
Decoder::~Decoder() = default;

QByteArray Decoder::decode(const char *data, int size)
{
    if (!m_decoder) {
        // Marks may span pieces: with 6 mark bytes and pieces of 4, the first call skips 4 and the
        // second 2.
        const int skipped = qMin(m_marksLeft, size);
        m_marksLeft -= skipped;
        return QByteArray(data + skipped, size - skipped);
    }
    QString text = m_decoder->toUnicode(data, size);
    if (m_atStart) {
        int marks = 0;
        while (marks < text.size() && text.at(marks) == QChar::ByteOrderMark)
            ++marks;
        text.remove(0, marks);
        // A piece that gave no text, or marks alone, leaves the start open, so a mark in the next
        // piece is dropped too.
        m_atStart = text.isEmpty();
    }
    return text.toUtf8();
}

Utf8Text toUtf8(QByteArray bytes)
{
    EncodingScan scan;
    scan.feed(bytes.constData(), int(bytes.size()));
    const EncodingScan::Verdict verdict = scan.finish();
    // Tested before the codec, which is null for damaged text as well as for valid UTF-8.
    if (verdict.damagedLine > 0)
        return {QByteArray(), verdict.damagedLine};
    if (!verdict.codec) {
        // Valid UTF-8 stays in its own bytes.
        bytes.remove(0, verdict.markBytes);
        return {std::move(bytes), 0};
    }
    return {Decoder(verdict).decode(bytes.constData(), int(bytes.size())), 0};
}

QString text(const char *utf8, int size)
{
    // Each call puts back one mark and leaves the rest to the next, so two marks before "A" give
    // three characters.
    if (size >= 3 && qstrncmp(utf8, "\xEF\xBB\xBF", 3) == 0)
        return QChar(QChar::ByteOrderMark) + text(utf8 + 3, size - 3);
    return QString::fromUtf8(utf8, size);
}

} // namespace TextDecoding
