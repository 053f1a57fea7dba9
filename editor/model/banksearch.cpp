// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/banksearch.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

namespace {

// Finds a piece of text in a bank regardless of case. The constructor folds every text into one
// UTF-8 buffer, each followed by a zero byte, and keeps an entry per text with its end offset and
// its place in the bank. find() scans the buffer and maps matches back to entries, while
// replaceTexts() swaps the part of one edited element in place. Both need the entries in bank
// order with rising ends, and the buffer cut to exactly the used bytes. The free functions turn a
// hit into its text, its path and a shortened excerpt.
char *writeUtf8(char *out, char32_t code)
{
    // The ranges follow the UTF-8 lengths of one to four bytes. U+00E9 takes the second: 0xC0 | 3
    // gives 0xC3, and 0x80 | 0x29 gives 0xA9.
    if (code < 0x80) {
        *out++ = char(code);
    } else if (code < 0x800) {
        *out++ = char(0xC0 | (code >> 6));
        *out++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = char(0xE0 | (code >> 12));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    } else {
        *out++ = char(0xF0 | (code >> 18));
        *out++ = char(0x80 | ((code >> 12) & 0x3F));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    }
    return out;
}

// Folding makes a character's UTF-8 at most half as long again.
int foldedRoom(int size)
{
    // The worst case is a two-byte character whose folded form takes three, such as U+023A, which
    // folds to U+2C65. A text of 10 bytes gets room for 19.
    return size + size / 2 + 4;
}

// Writes the case-folded UTF-8 of a text kept as UTF-8 to out, which has foldedRoom(size) bytes, a
// character at a time without a QString in between, as QString::toCaseFolded folds. Returns the end of
// what it wrote, or null for a text that is no valid UTF-8.
char *foldInto(char *out, const char *utf8, int size)
{
    const auto *byte = reinterpret_cast<const unsigned char *>(utf8);
    const auto *const end = byte + size;
    while (byte < end) {
        char32_t code = *byte;
        if (code < 0x80) {
            *out++ = code >= 'A' && code <= 'Z' ? char(code - 'A' + 'a') : char(code);
            ++byte;
            continue;
        }
        // The number of bytes after the lead byte; -1 marks a continuation byte where a character
        // should start.
        const int following = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : -1;
        // The distance to the end includes the lead byte, so it must be greater than the number of
        // following bytes; a character cut off at the end is refused before anything past the text
        // is read.
        if (following < 0 || end - byte <= following)
            return nullptr;
        // Keeps only the lead byte's payload, five, four or three bits. For 0xC3 0xA9 that is 3,
        // and the loop makes (3 << 6) | 0x29 = 0xE9.
        code &= 0x3F >> following;
        for (int i = 1; i <= following; ++i)
            code = (code << 6) | (byte[i] & 0x3F);
        byte += following + 1;
        out = writeUtf8(out, QChar::toCaseFolded(uint(code)));
    }
    return out;
}

// The first place the needle starts at in [from, end), or null: memchr runs to each candidate first byte.
const char *findBytes(const char *from, const char *end, const QByteArray &needle)
{
    // The needle must not be empty, since its first byte is read and size - 1 is compared; find()
    // turns empty needles away.
    const size_t size = size_t(needle.size());
    while (size_t(end - from) >= size) {
        // Only starts that leave room for the whole needle are tried: with 10 bytes left and a
        // needle of 3, memchr looks at the first 8, so the memcmp below stays inside the range.
        const auto *candidate =
            static_cast<const char *>(std::memchr(from, needle.at(0), size_t(end - from) - size + 1));
        if (!candidate)
            return nullptr;
        if (std::memcmp(candidate + 1, needle.constData() + 1, size - 1) == 0)
            return candidate;
        from = candidate + 1;
    }
    return nullptr;
}

// Calls visit(texts, level, category, question, answer, explanation) for every text list, in bank order.
template <class Visit> void forEachTextList(const UserDataBase &bank, Visit visit)
{
    for (int c = 0; c < bank.categories.size(); ++c) {
        const Category &category = bank.categories.at(c);
        visit(category.texts, CategoryType, c, -1, -1, false);
        for (int q = 0; q < category.questions.size(); ++q) {
            const Question &question = category.questions.at(q);
            visit(question.texts, QuestionType, c, q, -1, false);
            for (int a = 0; a < question.answers.size(); ++a) {
                // An answer's texts and explanations carry the same place and follow each other
                // directly, which lets replaceTexts() treat them as one run.
                visit(question.answers.at(a).texts, AnswerType, c, q, a, false);
                visit(question.answers.at(a).explanations, AnswerType, c, q, a, true);
            }
        }
    }
}

} // namespace

BankSearch::BankSearch(const UserDataBase &bank)
{
    // Room for every text at once: folding keeps almost every text's size, and growing would copy.
    qint64 bytes = 0;
    int texts = 0;
    forEachTextList(bank, [&](const LanguageTexts &list, CurrentEditType, int, int, int, bool) {
        for (int i = 0; i < list.size(); ++i) {
            int size = 0;
            list.utf8Data(i, size);
            // One more byte per text for the zero that ends it.
            bytes += size + 1;
        }
        texts += list.size();
    });
    makeRoom(int(std::min<qint64>(bytes + bytes / 16 + 64, std::numeric_limits<int>::max() - 64)));
    entries.reserve(texts);
    forEachTextList(bank, [this](const LanguageTexts &list, CurrentEditType level, int c, int q, int a,
                                 bool explanation) { add(list, level, c, q, a, explanation); });
    // Cuts off the spare room. find() takes the buffer's size as the end of the texts, and
    // replaceTexts() sets used from that size, so the two must agree from here on.
    folded.resize(used);
    folded.squeeze();
    entries.squeeze();
}

void BankSearch::add(const LanguageTexts &texts, CurrentEditType level, int c, int q, int a, bool explanation)
{
    for (int i = 0; i < texts.size(); ++i) {
        int size = 0;
        const char *utf8 = texts.utf8Data(i, size);
        // Has to come before the pointer is taken, because growing can move the buffer. The extra
        // byte is for the closing zero.
        makeRoom(foldedRoom(size) + 1);
        char *start = folded.data() + used;
        char *end = foldInto(start, utf8, size);
        if (!end) {
            // What foldInto() wrote before it gave up is overwritten, as used has not moved.
            // Decoding puts U+FFFD, three bytes in UTF-8, in place of bytes it cannot read, so the
            // result can outgrow the room made above and needs its own.
            const QByteArray whole = QString::fromUtf8(utf8, size).toCaseFolded().toUtf8();
            makeRoom(whole.size() + 1);
            start = folded.data() + used;
            end = std::copy(whole.begin(), whole.end(), start);
        }
        used = int(end - folded.constData());
        // The end is stored before the zero is added, so it points at the zero. The texts "ab" and
        // "cde" get the ends 2 and 6, and the second starts at 2 + 1 = 3.
        entries.append(
            {qint32(used), qint32(c), qint32(q), qint32(a), texts.langId(i), qint8(level), explanation});
        folded[used++] = '\0'; // no match spans two texts
    }
}

// Must add an element's lists in the same order as forEachTextList(), texts before explanations,
// so that a replaced element looks like a freshly indexed one. Questions or answers below the
// element are not added.
void BankSearch::addElement(const UserDataBase &bank, const ElementPath &path)
{
    const Category &category = bank.categories.at(path.category);
    if (path.level() == CategoryType) {
        add(category.texts, CategoryType, path.category, -1, -1, false);
        return;
    }
    const Question &question = category.questions.at(path.question);
    if (path.level() == QuestionType) {
        add(question.texts, QuestionType, path.category, path.question, -1, false);
        return;
    }
    const Answer &answer = question.answers.at(path.answer);
    add(answer.texts, AnswerType, path.category, path.question, path.answer, false);
    add(answer.explanations, AnswerType, path.category, path.question, path.answer, true);
}

void BankSearch::replaceTexts(const UserDataBase &bank, const ElementPath &path)
{
    // Bank order is the order of (category, question, answer), a missing level (-1) first.
    using Place = std::tuple<qint32, qint32, qint32>;
    // equal_range compares in both directions, entry with place and place with entry, hence the
    // two overloads.
    struct ByPlace
    {
        bool operator()(const Entry &entry, const Place &place) const
        {
            return std::tie(entry.category, entry.question, entry.answer) < place;
        }
        bool operator()(const Place &place, const Entry &entry) const
        {
            return place < std::tie(entry.category, entry.question, entry.answer);
        }
    };
    const Place place{path.category, path.question, path.answer};
    const auto [first, last] = std::equal_range(entries.begin(), entries.end(), place, ByPlace());
    const int firstEntry = int(first - entries.begin());
    const int lastEntry = int(last - entries.begin());
    // A run starts just past the zero of the text before it and ends just past its own last zero.
    // If the element has no entries yet, both offsets are equal and the new texts are simply
    // inserted there.
    const int start = firstEntry == 0 ? 0 : entries.at(firstEntry - 1).end + 1;
    const int end = lastEntry == 0 ? 0 : entries.at(lastEntry - 1).end + 1;

    BankSearch element;
    element.addElement(bank, path);
    // The element was indexed in a buffer of its own, with ends counted from 0; this shifts them
    // to where its bytes will lie.
    for (Entry &entry : element.entries)
        entry.end += start;
    // How far the later texts move: 8 old bytes replaced by 11 new ones give +3, and a shorter
    // text gives a negative number.
    const int moved = element.used - (end - start);
    // Copies element.used bytes, not the whole buffer, which still has spare room at its end.
    folded.replace(start, end - start, element.folded.constData(), element.used);
    used = folded.size();
    for (auto after = entries.begin() + lastEntry; after != entries.end(); ++after)
        after->end += moved;
    // Swaps the entries as the bytes were swapped. The number of texts may have changed, so entry
    // numbers from a Result found earlier no longer hold after this.
    entries.erase(entries.begin() + firstEntry, entries.begin() + lastEntry);
    entries.insert(firstEntry, element.entries.size(), Entry());
    std::copy(element.entries.cbegin(), element.entries.cend(), entries.begin() + firstEntry);
}

void BankSearch::makeRoom(int bytes)
{
    if (folded.size() - used >= bytes)
        return;
    // Doubling keeps the copies few; a QByteArray holds at most 2 GiB.
    const qint64 wanted = std::max<qint64>(qint64(folded.size()) * 2, qint64(used) + bytes);
    folded.resize(int(std::min<qint64>(wanted, std::numeric_limits<int>::max() - 64)));
}

BankSearch::Hit BankSearch::hitAt(int index) const
{
    const Entry &entry = entries.at(index);
    return {CurrentEditType(entry.level),
            entry.category,
            entry.question,
            entry.answer,
            entry.explanation,
            entry.langId};
}

// Every matching text is listed in texts and counted in total; limit only bounds the hits. An
// earlier result must come from this index in its present state, since its entry numbers are used
// directly.
BankSearch::Result BankSearch::find(const QString &piece, int limit, const Result *earlier) const
{
    Result result;
    result.piece = piece.toCaseFolded().toUtf8();
    const QByteArray &needle = result.piece;
    // An empty piece would match everywhere, and one with a zero byte could match across the
    // border between two texts.
    if (needle.isEmpty() || needle.contains('\0'))
        return result;
    const char *const begin = folded.constData();
    auto found = [&](int entry) {
        result.texts.append(entry);
        if (result.hits.size() < limit)
            result.hits.append(hitAt(entry));
    };
    // A text with the longer piece also contains the shorter one, so after "ca" a search for "cat"
    // need only look at the texts already found.
    if (earlier && !earlier->piece.isEmpty() && needle.contains(earlier->piece)) {
        for (const int entry : earlier->texts) {
            const char *start = begin + (entry == 0 ? 0 : entries.at(entry - 1).end + 1);
            if (findBytes(start, begin + entries.at(entry).end, needle))
                found(entry);
        }
    } else {
        const char *const end = begin + folded.size();
        const char *from = begin;
        int entry = 0;
        while (const char *match = findBytes(from, end, needle)) {
            // The text the match is in: the first whose end lies beyond it.
            const qint32 at = qint32(match - begin);
            // With the ends 2 and 6, a match at offset 3 belongs to entry 1. Matches only move
            // forward, so the search can begin at the last entry found.
            entry = int(std::upper_bound(entries.begin() + entry, entries.end(), at,
                                         [](qint32 offset, const Entry &e) { return offset < e.end; }) -
                        entries.begin());
            found(entry);
            from = begin + entries.at(entry).end; // one hit per text
        }
    }
    result.total = result.texts.size();
    return result;
}

// Looks the text up in the bank itself, so it comes back with its own case. The hit's indices must
// still fit the bank; a language no longer there gives a null string.
QString textOf(const UserDataBase &bank, const BankSearch::Hit &hit)
{
    const Category &category = bank.categories.at(hit.category);
    const LanguageTexts *texts = &category.texts;
    if (hit.question >= 0) {
        const Question &question = category.questions.at(hit.question);
        texts = &question.texts;
        if (hit.answer >= 0) {
            const Answer &answer = question.answers.at(hit.answer);
            texts = hit.explanation ? &answer.explanations : &answer.texts;
        }
    }
    const int index = texts->indexOf(hit.langId);
    return index >= 0 ? texts->text(index) : QString();
}

QString placeOf(const UserDataBase &bank, const BankSearch::Hit &hit, qint64 langId)
{
    // Falls back to the element's first text when it has none in the wanted language, so that the
    // path keeps a part for each level.
    const auto name = [langId](const LanguageTexts &texts) {
        const int index = texts.indexOf(langId);
        return index >= 0 ? texts.text(index) : (texts.isEmpty() ? QString() : texts.text(0));
    };
    const Category &category = bank.categories.at(hit.category);
    QStringList parts{name(category.texts)};
    if (hit.question >= 0) {
        const Question &question = category.questions.at(hit.question);
        parts.append(name(question.texts));
        if (hit.answer >= 0)
            parts.append(name(question.answers.at(hit.answer).texts));
    }
    return parts.join(QStringLiteral(" > "));
}

Excerpt excerptOf(const QString &text, const QString &piece, int room)
{
    // Simple case folding keeps every character's length, so a place in the folded text is one in the
    // text itself.
    const int found = text.toCaseFolded().indexOf(piece.toCaseFolded());
    // A piece that is not found gives -1 with length 0, and the whole text whatever its size.
    if (found < 0 || text.size() <= room)
        return {text, found, found < 0 ? 0 : int(piece.size())};
    const QString ellipsis(QChar(0x2026));
    // A little before the piece, the rest after it.
    int from = std::max(0, found - room / 4);
    // The end is pushed out if needed so that the piece is never cut, even when it is longer than
    // room.
    int to = std::min<int>(text.size(), std::max<int>(from + room, found + piece.size()));
    // Near the end of the text the start moves back to use the full room: with 110 characters,
    // room 40 and the piece at 100, from goes from 90 to 70.
    if (to == text.size())
        from = std::max(0, std::min(from, to - room));
    // Whole words at either end.
    if (const int space = text.indexOf(QLatin1Char(' '), from); from > 0 && space >= 0 && space < found)
        from = space + 1;
    if (const int space = text.lastIndexOf(QLatin1Char(' '), to);
        to < text.size() && space >= found + piece.size())
        to = space;
    const QString before = from > 0 ? ellipsis : QString();
    const QString after = to < text.size() ? ellipsis : QString();
    // The position is counted in the excerpt, so it loses what was cut in front and gains the
    // ellipsis, if there is one.
    return {before + text.mid(from, to - from) + after, found - from + int(before.size()), int(piece.size())};
}
