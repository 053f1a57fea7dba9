// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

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

// A text held as UTF-8, as text. A byte-order mark at its start is a character of the text and is kept;
// QString::fromUtf8 alone would drop it.
QString text(const char *utf8, int size);

} // namespace TextDecoding
