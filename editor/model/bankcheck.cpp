// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankcheck.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cctype>

namespace BankCheck {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("BankCheck", text);
}

// The text without the ASCII blanks around it.
QByteArray trimmedUtf8(const LanguageTexts &texts, int index)
{
    // The result shares the memory utf8Data points to, so it must not outlive it. With "  ab "
    // size is 5; begin stops at 2 and size drops to 4, leaving the two bytes "ab".
    int size = 0;
    const char *data = texts.utf8Data(index, size);
    int begin = 0;
    // std::isspace is undefined for negative values, which the bytes of non-ASCII letters would be
    // where char is signed; hence the cast.
    while (begin < size && std::isspace(static_cast<unsigned char>(data[begin])))
        ++begin;
    // The bound is begin, not 0, so a text of blanks alone ends with length 0 instead of a
    // negative one.
    while (size > begin && std::isspace(static_cast<unsigned char>(data[size - 1])))
        --size;
    return QByteArray::fromRawData(data + begin, size - begin);
}

int characters(const QByteArray &utf8)
{
    // Continuation bytes in UTF-8 have the form 10xxxxxx; the others each start a character. "é"
    // is C3 A9 and counts as 1.
    return int(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Walks the bank once in its constructor and leaves what it finds in problems, in walk order: a
// category's texts, its questions with their answers, then the category's own emptiness. Positions
// are indexes into the bank's full lists, with marked elements counted, so they can be used to
// reach the element.
class Checker
{
public:
    Checker(const UserDataBase &bank, Scope scope)
        : quizOnly(scope == Scope::QuizOnly), languages(savedLanguages(bank))
    {
        // Without a saved language the id stays -1 and the loops over languages do nothing; the
        // checks on answers still run.
        if (!languages.isEmpty())
            firstLanguage = languages.first().id;
        for (int c = 0; c < bank.categories.size(); ++c)
            checkCategory(bank.categories.at(c), c);
    }

    QList<Problem> problems;

private:
    QString firstText(const LanguageTexts &texts) const
    {
        const int index = texts.indexOf(firstLanguage);
        return index < 0 ? QString() : texts.text(index);
    }

    void add(Kind kind, CurrentEditType level, qint64 id, const LanguageTexts &texts, int c, int q = -1,
             int a = -1, const QString &language = QString())
    {
        problems.append({kind, level, id, c, q, a, firstText(texts), language});
    }

    // Empty, missing, sample and overlong texts, each in the language it is in. A stored element's text
    // that only the load filled in was never in the file.
    void checkTexts(const LanguageTexts &texts, int elementState, CurrentEditType level, qint64 id, int c,
                    int q = -1, int a = -1)
    {
        if (quizOnly)
            return;
        for (const languageType &language : languages) {
            switch (textState(texts, language.id)) {
            case TextState::Missing:
                add(Kind::EmptyText, level, id, texts, c, q, a, language.countryCode);
                break;
            case TextState::Sample: {
                // The entry surely exists here, since a missing one would have been Missing. A new
                // entry in a stored element came from the load; in a new element it is simply a
                // text nobody has replaced.
                const bool filledIn = elementState != New && texts.state(texts.indexOf(language.id)) == New;
                add(filledIn ? Kind::MissingText : Kind::SampleText, level, id, texts, c, q, a,
                    language.countryCode);
                break;
            }
            case TextState::TooLong:
                add(Kind::TooLong, level, id, texts, c, q, a, language.countryCode);
                break;
            case TextState::Fine:
                break;
            }
        }
    }

    void checkCategory(const Category &category, int c)
    {
        if (category.state == Deleted)
            return;
        checkTexts(category.texts, category.state, CategoryType, category.id, c);
        int kept = 0;
        // Keyed by language id, so the same words in two languages are no duplicate.
        QHash<qint64, QSet<QByteArray>> questionTexts; // per language
        for (int q = 0; q < category.questions.size(); ++q) {
            const Question &question = category.questions.at(q);
            if (question.state == Deleted)
                continue;
            ++kept;
            checkQuestion(question, c, q);
            if (quizOnly)
                continue;
            for (const languageType &language : languages) {
                const int index = question.texts.indexOf(language.id);
                // Otherwise two questions without a translation would count as duplicates of each
                // other.
                if (index < 0 || textState(question.texts, language.id) == TextState::Sample)
                    continue; // said as such already
                const QByteArray text = trimmedUtf8(question.texts, index);
                if (text.isEmpty())
                    continue;
                QSet<QByteArray> &seen = questionTexts[language.id];
                // Looked up before it is inserted, so the first question with a text is not
                // reported and each later one is: three alike give two problems.
                if (seen.contains(text))
                    add(Kind::DuplicateQuestion, QuestionType, question.id, question.texts, c, q, -1,
                        language.countryCode);
                seen.insert(QByteArray(text.constData(), text.size())); // a copy of its own to keep
            }
        }
        if (kept == 0 && !quizOnly)
            add(Kind::EmptyCategory, CategoryType, category.id, category.texts, c);
    }

    void checkQuestion(const Question &question, int c, int q)
    {
        checkTexts(question.texts, question.state, QuestionType, question.id, c, q);
        int answers = 0;
        bool anyRight = false;
        for (int a = 0; a < question.answers.size(); ++a) {
            const Answer &answer = question.answers.at(a);
            if (answer.state == Deleted)
                continue;
            ++answers;
            // Must look at answers the save keeps: a right answer marked for deletion does not
            // rescue the question.
            anyRight = anyRight || answer.isTrue();
            checkTexts(answer.texts, answer.state, AnswerType, answer.id, c, q, a);
            if (answer.isTrue() && !quizOnly)
                checkExplanation(answer, c, q, a);
        }
        // A question without answers gets TooFewAnswers alone; one with a single wrong answer gets
        // both problems.
        if (answers > 0 && !anyRight)
            add(Kind::NoRightAnswer, QuestionType, question.id, question.texts, c, q);
        if (answers < 2)
            add(Kind::TooFewAnswers, QuestionType, question.id, question.texts, c, q);
    }

    void checkExplanation(const Answer &answer, int c, int q, int a)
    {
        for (const languageType &language : languages) {
            const TextState state = textState(answer.explanations, language.id);
            if (state == TextState::Missing || state == TextState::Sample)
                add(Kind::MissingExplanation, AnswerType, answer.id, answer.texts, c, q, a,
                    language.countryCode);
            else if (state == TextState::TooLong)
                add(Kind::ExplanationTooLong, AnswerType, answer.id, answer.texts, c, q, a,
                    language.countryCode);
        }
    }

    const bool quizOnly;
    QList<languageType> languages;
    qint64 firstLanguage = -1;
};

} // namespace

TextState textState(const LanguageTexts &texts, qint64 langId)
{
    const int index = texts.indexOf(langId);
    if (index < 0)
        return TextState::Missing;
    const QByteArray text = trimmedUtf8(texts, index);
    if (text.isEmpty())
        return TextState::Missing;
    // The filler has a blank on either side, which trimming has already removed.
    if (text == "SAMPLE TEXT")
        return TextState::Sample;
    // Bytes are never fewer than characters, so the cheap size test spares most texts the count.
    // 200 two-byte letters are 400 bytes but 200 characters, hence Fine; 251 ASCII letters are
    // TooLong.
    return text.size() > longestText && characters(text) > longestText ? TextState::TooLong : TextState::Fine;
}

QList<Problem> check(const UserDataBase &bank, Scope scope)
{
    return Checker(bank, scope).problems;
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::NoRightAnswer:
        return translated("no right answer");
    case Kind::TooFewAnswers:
        return translated("fewer than two answers");
    case Kind::MissingExplanation:
        return translated("right answer without explanation");
    case Kind::EmptyText:
        return translated("empty text");
    case Kind::MissingText:
        return translated("no text in this language");
    case Kind::SampleText:
        return translated("text is still SAMPLE TEXT");
    case Kind::DuplicateQuestion:
        return translated("same question twice in the category");
    case Kind::EmptyCategory:
        return translated("category without questions");
    case Kind::TooLong:
        return translated("text longer than %1 characters").arg(longestText);
    case Kind::ExplanationTooLong:
        return translated("explanation longer than %1 characters").arg(longestText);
    }
    // Reached only by a value outside the enum; having no default label lets compilers warn when a
    // new Kind is not handled.
    return QString();
}

QString describe(const Problem &problem)
{
    // Indexed by the level's value, so the order must match CurrentEditType. The words are only
    // marked for translation here and translated at each call, so they follow the translator
    // installed then.
    static const char *const levels[] = {QT_TRANSLATE_NOOP("BankCheck", "category"),
                                         QT_TRANSLATE_NOOP("BankCheck", "question"),
                                         QT_TRANSLATE_NOOP("BankCheck", "answer")};
    const QString level = problem.level <= AnswerType ? translated(levels[problem.level]) : QString();
    QString line = QStringLiteral("%1: %2 %3").arg(kindName(problem.kind), level).arg(problem.id);
    if (!problem.language.isEmpty())
        line += QStringLiteral(" (%1)").arg(problem.language);
    // Appended rather than passed to arg(), so a "%1" in a bank's text stays as written.
    return line + QStringLiteral(": ") + problem.text;
}

} // namespace BankCheck
