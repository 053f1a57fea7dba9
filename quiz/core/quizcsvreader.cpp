// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizcsvreader.h"

#include "common/core/csvfile.h"
#include "common/core/csvtable.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Turns quiz CSV files into questions that point back into the table of their file. Reading goes
// file by file: readFile checks how many fields a line has, gathers six lines at a time into a
// question, and hands its questions over once the whole file has passed. The first refused file
// ends the reading, and describe() words the reason from the outcome, line number and detail left
// in the result. A question holds record numbers, and its texts are taken from the table when
// texts() or text() is called.
constexpr int languages = 3;

// Reads one file's questions into result: false, with the outcome set, when it is refused.
bool readFile(const QString &fileName, QuizCsvReader::Result &result)
{
    QString problem;
    // The questions share ownership of the table, so it outlives this function for as long as one
    // of them is kept.
    const auto table = QSharedPointer<const CsvTable>::create(CsvTable::read(fileName, problem));
    if (!problem.isEmpty()) {
        result.outcome = QuizCsvReader::Outcome::Unreadable;
        result.detail = problem;
        return false;
    }
    // Collected apart from the result, so that a file refused halfway adds none of its questions,
    // while those of earlier files stay.
    QList<QuizCsvQuestion> questions;
    std::array<int, QuizCsvQuestion::lineCount> group{};
    int pending = 0; // lines of the question being read
    for (int record = 0; record < table->recordCount(); ++record) {
        const int fieldCount = table->presentFieldCount(record);
        if (fieldCount == 0)
            continue;
        // Only the first line that has fields can be refused as a header; later lines are judged
        // by their field count alone.
        if (questions.isEmpty() && pending == 0 &&
            CsvFile::looksLikeHeaderRow(table->record(record).fields)) {
            result.outcome = QuizCsvReader::Outcome::Unreadable;
            result.detail = CsvFile::headerRowProblem(fileName, table->line(record));
            return false;
        }
        if (fieldCount != 3 && fieldCount != 6) {
            result.outcome = QuizCsvReader::Outcome::WrongFieldCount;
            result.lineNumber = table->line(record);
            result.detail = QString::number(fieldCount);
            return false;
        }
        // The index stays within 0 to 5, since pending goes back to 0 as soon as the sixth line is
        // in.
        group[size_t(pending++)] = record;
        if (pending == QuizCsvQuestion::lineCount) {
            questions.append(QuizCsvQuestion(table, group));
            pending = 0;
        }
    }
    // With eight filled lines, six make a question and two stay pending; the seventh has
    // overwritten group.front(), so its line is reported, with "2" as the detail.
    if (pending != 0) {
        result.outcome = QuizCsvReader::Outcome::IncompleteQuestion;
        // Earlier files held whole questions, so the cut question starts in this one.
        result.lineNumber = table->line(group.front());
        result.detail = QString::number(pending);
        return false;
    }
    result.questions += questions;
    return true;
}

} // namespace

QuizCsvQuestion::QuizCsvQuestion(QSharedPointer<const CsvTable> table,
                                 const std::array<int, lineCount> &records)
    : table(std::move(table)), records(records)
{}

// A line's place in the group decides its meaning: 0 holds the category names, 1 the question, and
// 2 to 5 the answers.
QuizCsvQuestion::Texts QuizCsvQuestion::texts() const
{
    // Three fields of a line from the given one on; a missing one is an empty text.
    auto threeFrom = [](const QByteArrayList &fields, int first) {
        QByteArrayList three;
        for (int language = 0; language < languages; ++language)
            three.append(fields.value(first + language, QByteArrayLiteral("")));
        return three;
    };
    Texts texts;
    for (int line = 0; line < lineCount; ++line) {
        const QByteArrayList fields = table->presentFields(records.at(size_t(line)));
        if (line == 0) {
            texts.categoryNames = threeFrom(fields, 0);
        } else if (line == 1) {
            texts.questionTexts = threeFrom(fields, 0);
        } else {
            texts.answerTexts.append(threeFrom(fields, 0));
            // On a line of three fields, fields 3 to 5 are missing, so a wrong answer gets three
            // empty explanations.
            texts.explanations.append(threeFrom(fields, languages));
            texts.rightAnswers.append(fields.size() == 2 * languages);
        }
    }
    return texts;
}

QString QuizCsvQuestion::text() const
{
    QString lines;
    for (const int record : records) {
        QStringList written;
        for (const QByteArray &field : table->presentFields(record))
            written.append(CsvFile::field(CsvTable::fieldText(field), true));
        lines += written.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return lines;
}

QuizCsvReader::Result QuizCsvReader::read(const QStringList &fileNames)
{
    Result result;
    // The outcome is still the initial NoFileChosen here.
    if (fileNames.isEmpty())
        return result;
    for (const QString &fileName : fileNames) {
        result.fileName = fileName;
        if (!readFile(fileName, result))
            return result;
    }
    result.outcome = Outcome::Accepted;
    result.fileName.clear();
    return result;
}

QString QuizCsvReader::Result::describe() const
{
    const QString file = QDir::toNativeSeparators(fileName);
    switch (outcome) {
    case Outcome::Accepted:
        return QString();
    case Outcome::NoFileChosen:
        return QCoreApplication::translate("QuizCsvReader", "No file was chosen.");
    case Outcome::Unreadable:
        // The detail is already the whole message, so no file or line is added.
        return detail;
    case Outcome::WrongFieldCount:
        return QCoreApplication::translate("QuizCsvReader",
                                           "%1, line %2: %3 fields. A line needs 3 fields, or 6 for a right "
                                           "answer; empty fields do not count.")
            .arg(file)
            .arg(lineNumber)
            .arg(detail);
    case Outcome::IncompleteQuestion:
        return QCoreApplication::translate(
                   "QuizCsvReader", "%1, line %2: the file ends after %3 of the 6 lines of this question.")
            .arg(file)
            .arg(lineNumber)
            .arg(detail);
    }
    return QString();
}
