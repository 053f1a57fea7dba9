// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/languagetext.h"

#include <QByteArray>

#include <QVector>

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

// An element's texts, one entry per language, packed into one block: the entries' languages, states and
// ends, then the texts as UTF-8. A bank holds millions of these, so each list costs one allocation and
// its texts about half the bytes they take as QString.
class LanguageTexts
{
    struct Entry
    {
        qint64 langId;
        quint32 textEnd; // where its text ends, counted from the first text
        qint32 state;
    };

public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = LanguageText;
        using difference_type = int;
        using pointer = void;
        using reference = LanguageText;

        const_iterator(const LanguageTexts *texts, int index) : m_texts(texts), m_index(index) {}
        LanguageText operator*() const { return m_texts->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_index == other.m_index; }
        bool operator!=(const const_iterator &other) const { return m_index != other.m_index; }

    private:
        const LanguageTexts *m_texts;
        int m_index;
    };

    // Collects an element's texts as they are read, so that its block is made once, not once per text.
    class Builder
    {
    public:
        void add(qint64 langId, const char *utf8, int size, int state);
        bool isEmpty() const { return m_entries.empty(); }
        // Whether it holds one text in each of these languages, in this order.
        bool holdsExactly(const QVector<qint64> &langIds) const;
        // Appends the texts collected to texts, and starts anew.
        void moveTo(LanguageTexts &texts);

    private:
        std::vector<Entry> m_entries;
        std::string m_texts; // kept across elements, with its capacity
    };

    LanguageTexts() = default;
    LanguageTexts(std::initializer_list<LanguageText> texts);

    int size() const
    {
        qint32 count = 0;
        if (!m_block.isEmpty())
            std::memcpy(&count, m_block.constData(), sizeof count);
        return count;
    }
    bool isEmpty() const { return m_block.isEmpty(); }
    LanguageText at(int index) const { return LanguageText(langId(index), text(index), state(index)); }
    LanguageText first() const { return at(0); }
    LanguageText last() const { return at(size() - 1); }
    qint64 langId(int index) const { return entry(index).langId; }
    int state(int index) const { return entry(index).state; }
    QString text(int index) const;
    // The text as UTF-8, as it is kept, without a copy: valid while the texts are not changed.
    QByteArray utf8View(int index) const;
    // The same without a copy: valid while the texts are not changed.
    const char *utf8Data(int index, int &size) const;
    // The position of the first entry in that language, or -1.
    int indexOf(qint64 langId) const;

    void append(const LanguageText &text);
    // A text that is UTF-8 already, as a file's reader gets it.
    void appendUtf8(qint64 langId, const char *utf8, int size, int state);
    void setText(int index, const QString &text);
    void setLangId(int index, qint64 langId);
    void setState(int index, int state);
    void clear() { m_block.clear(); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    bool operator==(const LanguageTexts &other) const { return m_block == other.m_block; }
    bool operator!=(const LanguageTexts &other) const { return m_block != other.m_block; }

private:
    Entry entry(int index) const
    {
        Entry value;
        std::memcpy(&value, m_block.constData() + sizeof(qint32) + size_t(index) * sizeof(Entry),
                    sizeof value);
        return value;
    }
    void writeEntry(int index, const Entry &value);
    const char *textStart() const;
    // Where the text of entry index begins, counted from the first text.
    quint32 textBegin(int index) const;
    // Rebuilds the block with the text of entry index replaced (or appended, at index == size()).
    void replace(int index, const Entry &value, const char *utf8, int size);

    QByteArray m_block; // empty, or: the count, the entries, the texts
};
