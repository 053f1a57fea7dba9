// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class CsvTable;

// One question of a quiz CSV file: its six lines, which stay in the table (or the piece) of the file they
// came from, shared by every question there, until the question is stored; so a file of 100,000 questions
// costs about its own size. Every list holds the German, English and Estonian text.
class QuizCsvQuestion
{
public:
    static constexpr int answerCount = 4;
    static constexpr int lineCount = 2 + answerCount;

    // A line: its record in a table.
    struct Line
    {
        QSharedPointer<const CsvTable> table;
        int record = 0;
    };

    explicit QuizCsvQuestion(const std::array<Line, lineCount> &lines);

    // Texts in UTF-8, some of them views of the file's table: valid while the question lives.
    struct Texts
    {
        QByteArrayList categoryNames;
        QByteArrayList questionTexts;
        QList<QByteArrayList> answerTexts;  // answerCount entries
        QList<QByteArrayList> explanations; // answerCount entries; empty texts for a wrong answer
        QList<bool> rightAnswers;           // answerCount entries
    };
    // The fields of the six lines.
    Texts texts() const;
    // The six lines as the program reads them, each ending in CR LF.
    QString text() const;

private:
    std::array<Line, lineCount> lines;
};

// Reads quiz CSV files: six lines per question, fields separated by ";", empty fields dropped, each line 3
// fields (or 6 for a right answer). A field in double quotes may hold ";", quotes and line breaks, and is
// kept even when it is empty, as spreadsheets write it. Empty lines are skipped.
class QuizCsvReader
{
public:
    enum class Outcome
    {
        Accepted,
        NoFileChosen,
        Unreadable, // the file itself: cannot be opened, too large, damaged, no text
        WrongFieldCount,
        IncompleteQuestion
    };

    struct Result
    {
        Outcome outcome = Outcome::NoFileChosen;
        QList<QuizCsvQuestion> questions; // of the files read whole, in file order (read() only)
        int questionCount = 0;            // of the files read whole
        QString fileName;                 // where reading stopped, unless accepted
        int lineNumber = 0;
        QString detail; // field count, or the file's problem

        bool accepted() const { return outcome == Outcome::Accepted; }
        // Why the files were rejected, naming file and line; empty when accepted.
        QString describe() const;
    };

    static Result read(const QStringList &fileNames);
    // The same a piece at a time, for files of any size: each question goes to take (where one is given)
    // as soon as its six lines are read, and only a piece of a file and one question are held at once;
    // the result counts the questions but keeps none. A file of any size is read.
    static Result stream(const QStringList &fileNames,
                         const std::function<void(const QuizCsvQuestion &)> &take);
};
