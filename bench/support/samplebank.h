// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Fills an empty bank file (the template's tables, no questions) with the bank through the sqlite3 C
// API, in one transaction, in the order a save of the whole bank writes it: every category with its
// names, then its questions, each with its texts and answers. Ids are left to SQLite.
bool insertBank(const QString &path, Size size, QString &failure);

// The bank as a quiz CSV file, every answer's explanation of a right answer given.
QByteArray quizCsv(Size size);

// The bytes all texts of the bank take as UTF-16, as a QString holds them.
qint64 utf16Bytes(Size size);

} // namespace SampleBank
