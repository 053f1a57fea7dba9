// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizcsvreader.h"

#include "common/core/csvfile.h"
#include "common/core/csvpieces.h"
#include "common/core/csvtable.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Reads quiz questions from CSV files and says in words why a file was refused. A question is a
// group of consecutive non-blank records: category names, question texts, then one record per
// answer. Both read and stream go through readFiles, which takes the files in order and stops at
// the first one readFile refuses; read collects the questions, while stream passes each on as soon
// as its last record arrives. A question holds references to table records, and its texts are
// extracted only when texts or text is called.
constexpr int languages = 3;

// Reads one file's questions, whole or a piece at a time, handing each to take: false, with the outcome
// set in result, when the file is refused.
bool readFile(const QString &fileName, bool whole, QuizCsvReader::Result &result,
              const std::function<void(const QuizCsvQuestion &)> &take)
{
    // The group and its counter live outside the lambda because a question may begin in one piece
    // of the file and end in the next.
    std::array<QuizCsvQuestion::Line, QuizCsvQuestion::lineCount> group{};
    int pending = 0; // lines of the question being read
    int questions = 0;
    bool refused = false;
    auto readTable = [&](const QSharedPointer<const CsvTable> &table) {
        for (int record = 0; record < table->recordCount(); ++record) {
            // Blank records are skipped even inside a question, so they neither end it nor count
            // towards it.
            const int fieldCount = table->presentFieldCount(record);
            if (fieldCount == 0)
                continue;
            // Only the first non-blank record of a file is tested as a header; later ones that
            // resemble a header are read as data.
            if (questions == 0 && pending == 0 && CsvFile::looksLikeHeaderRow(table->record(record).fields)) {
                result.outcome = QuizCsvReader::Outcome::Unreadable;
                result.detail = CsvFile::headerRowProblem(fileName, table->line(record));
                refused = true;
                return false;
            }
            if (fieldCount != 3 && fieldCount != 6) {
                result.outcome = QuizCsvReader::Outcome::WrongFieldCount;
                result.lineNumber = table->line(record);
                result.detail = QString::number(fieldCount);
                refused = true;
                return false;
            }
            // The shared pointer keeps the table alive for as long as a question refers to it,
            // even after reading has moved on to another piece.
            group[size_t(pending++)] = {table, record};
            if (pending == QuizCsvQuestion::lineCount) {
                // An empty take is allowed: the file is then checked and counted, but nothing is
                // handed on.
                if (take)
                    take(QuizCsvQuestion(group));
                ++questions;
                pending = 0;
            }
        }
        return true;
    };
    QString problem;
    if (whole) {
        const auto table = QSharedPointer<const CsvTable>::create(CsvTable::read(fileName, problem));
        if (problem.isEmpty())
            readTable(table);
    } else {
        problem = CsvPieces::read(fileName, readTable);
    }
    // What is wrong with the file as a whole comes first.
    if (!problem.isEmpty()) {
        result.outcome = QuizCsvReader::Outcome::Unreadable;
        result.lineNumber = 0;
        result.detail = problem;
        return false;
    }
    // The whole-file path ignores what readTable returns, so this flag is what carries a refusal
    // out of it.
    if (refused)
        return false;
    if (pending != 0) {
        // With 8 non-blank records, the first 6 make a question and 2 stay pending: the line
        // reported is that of the seventh, and the detail is "2".
        result.outcome = QuizCsvReader::Outcome::IncompleteQuestion;
        // Earlier files held whole questions, so the cut question starts in this one.
        result.lineNumber = group.front().table->line(group.front().record);
        result.detail = QString::number(pending);
        return false;
    }
    // Added only once the file has passed every check, so the count never includes questions of a
    // refused file; read relies on this.
    result.questionCount += questions;
    return true;
}

QuizCsvReader::Result readFiles(const QStringList &fileNames, bool whole,
                                const std::function<void(const QuizCsvQuestion &)> &take)
{
    QuizCsvReader::Result result;
    if (fileNames.isEmpty())
        return result;
    for (const QString &fileName : fileNames) {
        result.fileName = fileName;
        if (!readFile(fileName, whole, result, take))
            return result;
    }
    result.outcome = QuizCsvReader::Outcome::Accepted;
    result.fileName.clear();
    return result;
}

} // namespace

QuizCsvQuestion::QuizCsvQuestion(const std::array<Line, lineCount> &lines) : lines(lines) {}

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
        const Line &at = lines.at(size_t(line));
        const QByteArrayList fields = at.table->presentFields(at.record);
        if (line == 0) {
            texts.categoryNames = threeFrom(fields, 0);
        } else if (line == 1) {
            texts.questionTexts = threeFrom(fields, 0);
        } else {
            texts.answerTexts.append(threeFrom(fields, 0));
            texts.explanations.append(threeFrom(fields, languages));
            // The number of fields alone marks a right answer: 6 fields are three texts and three
            // explanations, while a wrong answer has 3 and gets empty explanations.
            texts.rightAnswers.append(fields.size() == 2 * languages);
        }
    }
    return texts;
}

QString QuizCsvQuestion::text() const
{
    QString shown;
    for (const Line &line : lines) {
        QStringList written;
        for (const QByteArray &field : line.table->presentFields(line.record))
            written.append(CsvFile::field(CsvTable::fieldText(field), true));
        shown += written.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return shown;
}

QuizCsvReader::Result QuizCsvReader::read(const QStringList &fileNames)
{
    // If a first file gives 10 questions and a second is refused after 4, the list holds 14 but
    // questionCount is 10, so the last 4 are erased.
    QList<QuizCsvQuestion> questions;
    Result result = readFiles(fileNames, true,
                              [&questions](const QuizCsvQuestion &question) { questions.append(question); });
    // The questions of a refused file go; those of the files read whole before it stay.
    questions.erase(questions.begin() + result.questionCount, questions.end());
    result.questions = std::move(questions);
    return result;
}

// Questions of a file refused later on have already been passed to take, so a caller that wants
// all or none must undo them itself when the outcome is not Accepted.
QuizCsvReader::Result QuizCsvReader::stream(const QStringList &fileNames,
                                            const std::function<void(const QuizCsvQuestion &)> &take)
{
    return readFiles(fileNames, false, take);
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
        // Here the detail is already a complete message; in the two cases below it is only a
        // number to be put into one.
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
