// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/rowfingerprint.h"

#include <cstring>

namespace {

quint64 mixed(quint64 state, quint64 word)
{
    state = (state ^ word) * 0xBF58476D1CE4E5B9ull;
    return state ^ (state >> 31);
}

template <class Word> Word load(const char *data)
{
    Word word;
    std::memcpy(&word, data, sizeof word);
    return word;
}

} // namespace

void RowFingerprint::mix(quint64 word)
{
    state = mixed(state, word);
}

// Every byte is taken in loads of a fixed size, which the compiler inlines: a bank's load runs this
// over every text it holds.
void RowFingerprint::addBytes(const char *data, qsizetype size)
{
    mix(quint64(size));
    qsizetype done = 0;
    for (; done + 8 <= size; done += 8)
        mix(load<quint64>(data + done));
    const char *rest = data + done;
    const qsizetype left = size - done;
    if (left >= 4)
        mix(load<quint32>(rest) | quint64(load<quint32>(rest + left - 4)) << 32);
    else if (left > 0)
        mix(quint8(rest[0]) | quint64(quint8(rest[left / 2])) << 8 | quint64(quint8(rest[left - 1])) << 16);
}

RowFingerprint &RowFingerprint::add(qint64 value)
{
    mix(quint64(value));
    return *this;
}

RowFingerprint &RowFingerprint::add(const RowReader::Text &text)
{
    if (text.isNull())
        mix(0xFFFFFFFFFFFFFFFFull); // NULL differs from every text, the empty one too
    else
        addBytes(text.data, text.size);
    return *this;
}

quint64 RowFingerprint::value() const
{
    quint64 result = state;
    result ^= result >> 33;
    result *= 0xFF51AFD7ED558CCDull;
    result ^= result >> 33;
    return result;
}
