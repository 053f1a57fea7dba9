#include "editor/model/banksearch.h"

#include <algorithm>
#include <functional>

namespace {

// Case-folded UTF-8 of a text kept as UTF-8: ASCII is folded in place, anything else through QString.
void appendFolded(QByteArray &out, const QByteArray &utf8)
{
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii) {
        out += QString::fromUtf8(utf8).toCaseFolded().toUtf8();
        return;
    }
    const int start = out.size();
    out += utf8;
    char *data = out.data() + start;
    for (int i = 0; i < utf8.size(); ++i) {
        if (data[i] >= 'A' && data[i] <= 'Z')
            data[i] = char(data[i] - 'A' + 'a');
    }
}

} // namespace

BankSearch::BankSearch(const UserDataBase &bank)
{
    for (int c = 0; c < bank.categories.size(); ++c) {
        const Category &category = bank.categories.at(c);
        add(category.texts, CategoryType, c, -1, -1, false);
        for (int q = 0; q < category.questions.size(); ++q) {
            const Question &question = category.questions.at(q);
            add(question.texts, QuestionType, c, q, -1, false);
            for (int a = 0; a < question.answers.size(); ++a) {
                add(question.answers.at(a).texts, AnswerType, c, q, a, false);
                add(question.answers.at(a).explanations, AnswerType, c, q, a, true);
            }
        }
    }
    folded.squeeze();
    entries.squeeze();
}

void BankSearch::add(const LanguageTexts &texts, CurrentEditType level, int c, int q, int a, bool explanation)
{
    for (int i = 0; i < texts.size(); ++i) {
        appendFolded(folded, texts.utf8(i));
        entries.append({qint32(folded.size()), qint32(c), qint32(q), qint32(a), texts.langId(i), qint8(level),
                        explanation});
        folded.append('\0');
    }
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

BankSearch::Result BankSearch::find(const QString &piece, int limit) const
{
    Result result;
    const QByteArray needle = piece.toCaseFolded().toUtf8();
    if (needle.isEmpty() || needle.contains('\0'))
        return result;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    const char *const begin = folded.constData();
    const char *const end = begin + folded.size();
    const char *from = begin;
    int entry = 0;
    while (true) {
        const char *match = std::search(from, end, searcher);
        if (match == end)
            break;
        // The text the match is in: the first whose end lies beyond it.
        const qint32 at = qint32(match - begin);
        entry = int(std::upper_bound(entries.begin() + entry, entries.end(), at,
                                     [](qint32 offset, const Entry &e) { return offset < e.end; }) -
                    entries.begin());
        ++result.total;
        if (result.hits.size() < limit)
            result.hits.append(hitAt(entry));
        from = begin + entries.at(entry).end; // one hit per text
    }
    return result;
}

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
