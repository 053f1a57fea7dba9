// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The benchmarks' question bank: categories of questions with four answers each, the first right, every
// text in German, English and Estonian. Texts are made of words of each language (ä ö ü ß õ š ž ...) and
// vary in length the way a teacher's do; the same numbers always give the same texts.
namespace SampleBank {

enum class Text
{
    Category,
    Question,
    Answer,
    Explanation
};

struct Size
{
    int categories = 0;
    int questionsPerCategory = 0;

    int questions() const { return categories * questionsPerCategory; }
    QString describe() const;
};

constexpr int languages = 3;
constexpr int answersPerQuestion = 4;

// 10,000 questions; "--large" 100,000; "--huge" 1,000,000; "--small" 12, to check a benchmark itself.
Size sizeFrom(const QStringList &arguments, Size usual = {100, 100});

// The text of the element numbered from 1 in the language 1 (German), 2 (English) or 3 (Estonian). A
// right answer's explanation is never empty; a wrong one's is empty for every second answer.
QByteArray text(Text kind, int number, int language, bool right = false);

// Every text of the bank, made at once into one block: a floor that inserts them is then timed on the
// inserts alone, as the program it is paired with holds its texts before its clock starts.
class MadeTexts
{
public:
    explicit MadeTexts(Size size);

    Size size() const { return m_size; }
    // What all the texts take as UTF-8, as the editor's model holds them.
    qint64 bytes() const { return qint64(m_block.size()); }
    // text(kind, number, language), a right answer's explanation for the first answer of each question.
    const char *data(Text kind, int number, int language) const
    {
        return m_block.data() + start(kind, number, language);
    }
    int length(Text kind, int number, int language) const
    {
        const size_t at = index(kind, number, language);
        return int(m_ends[at] - (at == 0 ? 0 : m_ends[at - 1]));
    }

private:
    size_t index(Text kind, int number, int language) const;
    size_t start(Text kind, int number, int language) const
    {
        const size_t at = index(kind, number, language);
        return at == 0 ? 0 : m_ends[at - 1];
    }

    Size m_size;
    std::string m_block;
    std::vector<size_t> m_ends; // of each text in m_block: categories, questions, answers, explanations
};

// Fills an empty bank file (the template's tables, no questions) with the bank through the sqlite3 C
// API, in one transaction, in the order a save of the whole bank writes it: every category with its
// names, then its questions, each with its texts and answers. Ids are left to SQLite.
bool insertBank(const QString &path, const MadeTexts &texts, QString &failure);
// The same, making the texts first.
bool insertBank(const QString &path, Size size, QString &failure);

// The bank as a quiz CSV file, every answer's explanation of a right answer given.
QByteArray quizCsv(Size size);

} // namespace SampleBank
