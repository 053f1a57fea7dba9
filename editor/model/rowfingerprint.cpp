#include "editor/model/rowfingerprint.h"

#include <cstring>

void RowFingerprint::mix(quint64 word)
{
    state = (state ^ word) * 0xBF58476D1CE4E5B9ull;
    state ^= state >> 31;
}

void RowFingerprint::addBytes(const char *data, qsizetype size)
{
    mix(quint64(size));
    qsizetype done = 0;
    for (; done + 8 <= size; done += 8) {
        quint64 word;
        std::memcpy(&word, data + done, 8);
        mix(word);
    }
    quint64 last = 0;
    std::memcpy(&last, data + done, size_t(size - done));
    mix(last);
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
