// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/languagetexts.h"

#include "common/core/textdecoding.h"

#include <cstring>

namespace {

// All texts of an element share one block: the count, then one fixed-size Entry per text, then the
// UTF-8 of the texts end to end. An entry's textEnd counts from the start of the text part, so it
// does not change when entries are added in front.
const int countSize = int(sizeof(qint32));

} // namespace

LanguageTexts::LanguageTexts(std::initializer_list<LanguageText> texts)
{
    for (const LanguageText &text : texts)
        append(text);
}

// Copied bytewise because the entries begin right after the 4-byte count, where an Entry need not
// be aligned. The index must be that of an existing entry.
void LanguageTexts::writeEntry(int index, const Entry &value)
{
    std::memcpy(m_block.data() + countSize + index * int(sizeof(Entry)), &value, sizeof value);
}

const char *LanguageTexts::textStart() const
{
    return m_block.constData() + countSize + size() * int(sizeof(Entry));
}

// With ends 5, 5 and 9, text 1 is empty and text 2 takes bytes 5 to 9.
quint32 LanguageTexts::textBegin(int index) const
{
    return index == 0 ? 0 : entry(index - 1).textEnd;
}

QString LanguageTexts::text(int index) const
{
    const quint32 begin = textBegin(index);
    const quint32 end = entry(index).textEnd;
    // An empty text is returned as an empty string that is not null.
    if (begin == end)
        return QStringLiteral("");
    return TextDecoding::text(textStart() + begin, int(end - begin));
}

// Points into the block without copying, so it holds only until this object changes or goes. No
// zero byte follows the text; the next text does.
QByteArray LanguageTexts::utf8View(int index) const
{
    const quint32 begin = textBegin(index);
    return QByteArray::fromRawData(textStart() + begin, int(entry(index).textEnd - begin));
}

const char *LanguageTexts::utf8Data(int index, int &size) const
{
    const quint32 begin = textBegin(index);
    size = int(entry(index).textEnd - begin);
    return textStart() + begin;
}

// Gives -1 when the language has no text; of duplicates, the first.
int LanguageTexts::indexOf(qint64 langId) const
{
    const int count = size();
    for (int index = 0; index < count; ++index) {
        if (entry(index).langId == langId)
            return index;
    }
    return -1;
}

void LanguageTexts::append(const LanguageText &text)
{
    const QByteArray utf8 = text.text.toUtf8();
    appendUtf8(text.langId, utf8.constData(), utf8.size(), text.state);
}

void LanguageTexts::appendUtf8(qint64 langId, const char *utf8, int size, int state)
{
    // The index one past the last makes replace add an entry; it works out textEnd itself, so 0 is
    // a placeholder.
    replace(this->size(), Entry{langId, 0, state}, utf8, size);
}

// Language and state stay as they are; a caller that wants the text marked as changed calls
// setState too.
void LanguageTexts::setText(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    replace(index, entry(index), utf8.constData(), utf8.size());
}

void LanguageTexts::setLangId(int index, qint64 langId)
{
    Entry value = entry(index);
    value.langId = langId;
    writeEntry(index, value);
}

void LanguageTexts::setState(int index, int state)
{
    Entry value = entry(index);
    value.state = state;
    writeEntry(index, value);
}

// Builds a new block with one text exchanged or added. With ends 3, 7 and 12, putting 6 bytes at
// index 1 gives a shift of 2 and the ends 3, 9 and 14.
void LanguageTexts::replace(int index, const Entry &value, const char *utf8, int size)
{
    const int oldCount = this->size();
    const int newCount = index == oldCount ? oldCount + 1 : oldCount;
    const quint32 begin = textBegin(index);
    // When adding, the old text counts as empty at the very end, so nothing follows it to be
    // moved.
    const quint32 oldEnd = index == oldCount ? begin : entry(index).textEnd;
    const quint32 textBytes = oldCount == 0 ? 0 : entry(oldCount - 1).textEnd;
    const int shift = size - int(oldEnd - begin);

    // Built at its exact size: a bank holds millions of these blocks and none of them grows often.
    QByteArray block(countSize + newCount * int(sizeof(Entry)) + int(textBytes) + shift, Qt::Uninitialized);
    char *out = block.data();
    std::memcpy(out, &newCount, sizeof newCount);
    for (int i = 0; i < newCount; ++i) {
        Entry copy = i == index ? value : entry(i);
        // A shorter text makes shift negative; the unsigned addition wraps round to the right end.
        copy.textEnd = i < index ? copy.textEnd : (i == index ? begin + quint32(size) : copy.textEnd + shift);
        std::memcpy(out + countSize + i * int(sizeof(Entry)), &copy, sizeof copy);
    }
    char *texts = out + countSize + newCount * int(sizeof(Entry));
    // Without a block there is no text part to point to. The checks below keep memcpy from being
    // given a null pointer.
    const char *oldTexts = m_block.isEmpty() ? nullptr : textStart();
    if (begin > 0)
        std::memcpy(texts, oldTexts, begin);
    if (size > 0)
        std::memcpy(texts + begin, utf8, size_t(size));
    if (textBytes > oldEnd)
        std::memcpy(texts + begin + size, oldTexts + oldEnd, textBytes - oldEnd);
    // The old block is let go only now, so utf8 may point into it.
    m_block = block;
}

void LanguageTexts::Builder::add(qint64 langId, const char *utf8, int size, int state)
{
    m_texts.append(utf8, size_t(size));
    // The size is taken after the append, which makes it this text's end.
    m_entries.push_back(Entry{langId, quint32(m_texts.size()), state});
}

// Order counts too: languages 1, 2 do not match 2, 1.
bool LanguageTexts::Builder::holdsExactly(const QVector<qint64> &langIds) const
{
    if (m_entries.size() != size_t(langIds.size()))
        return false;
    for (int i = 0; i < langIds.size(); ++i) {
        if (m_entries[size_t(i)].langId != langIds.at(i))
            return false;
    }
    return true;
}

void LanguageTexts::Builder::moveTo(LanguageTexts &texts)
{
    // Into an empty target the entries go over unchanged, as their ends already count from the
    // first text, and one block is enough. Otherwise each text is appended behind those there, at
    // the price of a new block each.
    if (texts.isEmpty() && !m_entries.empty()) {
        const qint32 count = qint32(m_entries.size());
        const int entryBytes = count * int(sizeof(Entry));
        QByteArray block(countSize + entryBytes + int(m_texts.size()), Qt::Uninitialized);
        std::memcpy(block.data(), &count, sizeof count);
        std::memcpy(block.data() + countSize, m_entries.data(), size_t(entryBytes));
        std::memcpy(block.data() + countSize + entryBytes, m_texts.data(), m_texts.size());
        texts.m_block.swap(block);
    } else {
        quint32 begin = 0;
        for (const Entry &entry : m_entries) {
            texts.appendUtf8(entry.langId, m_texts.data() + begin, int(entry.textEnd - begin), entry.state);
            begin = entry.textEnd;
        }
    }
    // Leaves the builder empty, ready for the next element.
    m_entries.clear();
    m_texts.clear();
}
