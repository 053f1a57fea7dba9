// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTextCodec;
class QTextDecoder;

// The one decoding of every file the programs import.
namespace TextDecoding {

struct Utf8Text
{
    QByteArray utf8;
    // Where the bytes hold valid multi-byte UTF-8 and also bytes UTF-8 never uses, they are UTF-8 that
    // was damaged, not another encoding: the 1-based line of the first bad byte, and no text. 0 otherwise.
    int damagedLine = 0;
};

// The text of a file as UTF-8. A byte-order mark decides its encoding, and is dropped (with any further
// one right behind it); else bytes that
// are valid UTF-8 are taken as they are; else they are Windows-1252, as spreadsheets and editors on
// Windows write them (not Latin-1, which lacks š, ž, €, „ and “).
Utf8Text toUtf8(QByteArray bytes);

// What toUtf8 decides, told from a file's bytes fed a piece at a time, so that a file of any size can be
// decoded a piece at a time afterwards.
class EncodingScan
{
public:
    struct Verdict
    {
        QTextCodec *codec = nullptr; // null: UTF-8 as it stands
        int markBytes = 0;           // UTF-8 byte-order marks at the start, dropped
        int damagedLine = 0;         // as in Utf8Text
    };

    EncodingScan();
    // The next bytes of the file, in order.
    void feed(const char *data, int size);
    // Once the last bytes were fed.
    Verdict finish();

private:
    void scanUtf8(const unsigned char *data, int size, bool last);

    QByteArray m_head; // bytes held until the marks at the start are told
    bool m_headDone = false;
    QByteArray m_carry; // the start of a character cut off at the end of a piece
    Verdict m_verdict;
    bool m_marked = false; // a UTF-8 mark stood at the start
    bool m_multiByte = false;
    bool m_invalid = false;
    int m_line = 1; // of the byte being scanned
    bool m_afterCr = false;
};

// Turns a file's bytes into UTF-8 a piece at a time, as an EncodingScan's verdict says.
class Decoder
{
public:
    explicit Decoder(const EncodingScan::Verdict &verdict);
    ~Decoder();
    // The UTF-8 of the file's next bytes; a character cut off at the end comes with the next piece.
    QByteArray decode(const char *data, int size);

private:
    int m_marksLeft;
    std::unique_ptr<QTextDecoder> m_decoder;
    bool m_atStart = true;
};

// A text held as UTF-8, as text. A byte-order mark at its start is a character of the text and is kept;
// QString::fromUtf8 alone would drop it.
QString text(const char *utf8, int size);

} // namespace TextDecoding
