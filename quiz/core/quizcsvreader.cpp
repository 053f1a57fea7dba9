#include "quiz/core/quizcsvreader.h"

#include "common/core/textdecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

constexpr int linesPerQuestion = 6;
constexpr int languages = 3;

// Lines end at LF; a CR right before it is dropped, a lone CR stays part of the line.
QStringList textLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

} // namespace

QStringList QuizCsvReader::fields(const QString &line)
{
    return line.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QuizCsvReader::Result QuizCsvReader::read(const QStringList &fileNames)
{
    Result result;
    if (fileNames.isEmpty())
        return result;
    for (const QString &fileName : fileNames) {
        result.fileName = fileName;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            result.outcome = Outcome::CannotOpen;
            result.detail = file.errorString();
            return result;
        }
        if (file.size() > largestFile) {
            result.outcome = Outcome::TooLarge;
            result.detail = QString::number((file.size() + 1024 * 1024 - 1) / (1024 * 1024)); // rounded up
            return result;
        }
        const QByteArray bytes = file.readAll();
        if (const int damagedLine = TextDecoding::damagedUtf8Line(bytes); damagedLine > 0) {
            result.outcome = Outcome::DamagedText;
            result.lineNumber = damagedLine;
            return result;
        }
        const QStringList lines = textLines(TextDecoding::decodeLocalText(bytes));
        QList<int> acceptedLineNumbers;
        for (int i = 0; i < lines.size(); ++i) {
            const int fieldCount = fields(lines.at(i)).size();
            if (fieldCount == 0)
                continue;
            if (fieldCount != 3 && fieldCount != 6) {
                result.outcome = Outcome::WrongFieldCount;
                result.lineNumber = i + 1;
                result.detail = QString::number(fieldCount);
                return result;
            }
            result.lines.append(lines.at(i));
            acceptedLineNumbers.append(i + 1);
        }
        const int leftOver = result.lines.size() % linesPerQuestion;
        if (leftOver != 0) {
            result.outcome = Outcome::IncompleteQuestion;
            // Earlier files held whole questions, so the cut question starts in this one.
            result.lineNumber = acceptedLineNumbers.value(acceptedLineNumbers.size() - leftOver);
            result.detail = QString::number(leftOver);
            return result;
        }
        result.questionCount = result.lines.size() / linesPerQuestion;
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
    case Outcome::CannotOpen:
        return QCoreApplication::translate("QuizCsvReader", "%1: the file cannot be opened (%2).")
            .arg(file, detail);
    case Outcome::WrongFieldCount:
        return QCoreApplication::translate("QuizCsvReader",
                                           "%1, line %2: %3 fields. A line needs 3 fields, or 6 for a right "
                                           "answer; empty fields do not count.")
            .arg(file)
            .arg(lineNumber)
            .arg(detail);
    case Outcome::DamagedText:
        return QCoreApplication::translate("QuizCsvReader",
                                           "%1, line %2: the file is UTF-8 with a damaged character there.")
            .arg(file)
            .arg(lineNumber);
    case Outcome::TooLarge:
        return QCoreApplication::translate("QuizCsvReader",
                                           "%1 is too large: %2 MiB, at most %3 MiB can be read.")
            .arg(file, detail)
            .arg(largestFile / (1024 * 1024));
    case Outcome::IncompleteQuestion:
        return QCoreApplication::translate(
                   "QuizCsvReader", "%1, line %2: the file ends after %3 of the 6 lines of this question.")
            .arg(file)
            .arg(lineNumber)
            .arg(detail);
    }
    return QString();
}

QList<QuizCsvQuestion> QuizCsvReader::split(const QStringList &lines)
{
    QList<QuizCsvQuestion> questions;
    for (int first = 0; first + linesPerQuestion <= lines.size(); first += linesPerQuestion) {
        QuizCsvQuestion question;
        const QStringList category = fields(lines.at(first));
        const QStringList text = fields(lines.at(first + 1));
        for (int language = 0; language < languages; ++language) {
            question.categoryNames.append(category.at(language));
            question.questionTexts.append(text.at(language));
        }
        for (int answer = 0; answer < QuizCsvQuestion::answerCount; ++answer) {
            const QStringList answerFields = fields(lines.at(first + 2 + answer));
            const bool explained = answerFields.size() == 6;
            QStringList texts;
            QStringList explanations;
            for (int language = 0; language < languages; ++language) {
                texts.append(answerFields.at(language));
                explanations.append(explained ? answerFields.at(language + languages) : QStringLiteral(""));
            }
            question.answerTexts.append(texts);
            question.explanations.append(explanations);
        }
        questions.append(question);
    }
    return questions;
}
