// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/rowreader.h"

#include <QtGlobal>

// What an element's stored rows looked like, in 64 bits: each row is hashed from its values, and the
// row hashes are added up, so that the rows may come in any order. Whoever loads a bank notes the
// fingerprints of its elements; a save compares them with the rows the file holds by then, and so
// finds what another program changed, deleted or reused meanwhile.
class RowFingerprint
{
public:
    // Starts a row of the given table; the values follow.
    explicit RowFingerprint(char table) { mix(quint64(quint8(table)) + 1); }

    RowFingerprint &add(qint64 value);
    // A text as RowReader gives it, UTF-8 whatever the file's encoding.
    RowFingerprint &add(const RowReader::Text &text);

    quint64 value() const;

private:
    void mix(quint64 word);
    void addBytes(const char *data, qsizetype size);

    quint64 state = 0x9E3779B97F4A7C15ull;
};
