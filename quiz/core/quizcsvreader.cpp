#include "quiz/core/quizcsvreader.h"

#include "common/core/csvfile.h"
#include "common/core/textdecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextCodec>
#include <QVector>

#include <functional>
#include <memory>

namespace {

constexpr int languages = 3;

// Lines end at LF; a CR right before it is dropped, a lone CR stays part of the line.
void dropLineEnd(QString &line)
{
    if (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
}

using LineSink = std::function<bool(const QString &line)>; // false stops the reading

// A text marked as UTF-16 or UTF-32 is decoded whole; its line ends are no single bytes.
void readMarkedUnicode(QFile &file, const LineSink &sink)
{
    QStringList lines = TextDecoding::decodeLocalText(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        dropLineEnd(line);
        if (!sink(line))
            return;
    }
}

// Any other text a line at a time, in the encoding decodeLocalText would choose for the whole.
// Returns false when the codec turned out wrong and the reading must start again with another.
bool readEightBit(QFile &file, QTextCodec *codec, bool strict, const LineSink &sink)
{
    file.seek(0);
    bool first = true;
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine();
        QTextCodec::ConverterState state(first ? QTextCodec::DefaultConversion : QTextCodec::IgnoreHeader);
        QString line = codec->toUnicode(bytes.constData(), bytes.size(), &state);
        if (strict && (state.invalidChars != 0 || state.remainingChars != 0))
            return false;
        if (first && line.startsWith(QChar::ByteOrderMark))
            line.remove(0, 1);
        first = false;
        dropLineEnd(line);
        if (!sink(line))
            return true;
    }
    return true;
}

} // namespace

QuizCsvQuestion::QuizCsvQuestion(const QByteArray &text, int start, int end)
    : fileText(text), start(start), end(end)
{}

QuizCsvQuestion::Texts QuizCsvQuestion::texts() const
{
    // Three fields of a line from the given one on; a missing one is an empty text.
    auto threeFrom = [](const QStringList &fields, int first) {
        QStringList three;
        for (int language = 0; language < languages; ++language)
            three.append(fields.value(first + language, QStringLiteral("")));
        return three;
    };
    Texts texts;
    int lineStart = start;
    for (int line = 0; line < lineCount; ++line) {
        int lineEnd = fileText.indexOf('\n', lineStart);
        if (lineEnd < 0 || lineEnd > end)
            lineEnd = end;
        const QStringList fields =
            QuizCsvReader::fields(QString::fromUtf8(fileText.constData() + lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        if (line == 0) {
            texts.categoryNames = threeFrom(fields, 0);
        } else if (line == 1) {
            texts.questionTexts = threeFrom(fields, 0);
        } else {
            texts.answerTexts.append(threeFrom(fields, 0));
            texts.explanations.append(threeFrom(fields, languages));
            texts.rightAnswers.append(fields.size() == 2 * languages);
        }
    }
    return texts;
}

QString QuizCsvQuestion::text() const
{
    return QString::fromUtf8(fileText.constData() + start, end - start)
               .replace(QLatin1Char('\n'), QStringLiteral("\r\n")) +
           QStringLiteral("\r\n");
}

QStringList QuizCsvReader::fields(const QString &line)
{
    return line.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

namespace {

// Collects the lines of one file that hold fields, as UTF-8, and where each question starts in them.
class QuestionLines
{
public:
    explicit QuestionLines(qint64 fileSize) { accepted.reserve(int(fileSize)); }

    // Takes one line; false, with the outcome set, when its field count fits no line of a question.
    bool accept(const QString &line, QuizCsvReader::Result &result)
    {
        ++lineNumber;
        const int fieldCount = QuizCsvReader::fields(line).size();
        if (fieldCount == 0)
            return true;
        if (fieldCount != 3 && fieldCount != 6) {
            result.outcome = QuizCsvReader::Outcome::WrongFieldCount;
            result.lineNumber = lineNumber;
            result.detail = QString::number(fieldCount);
            return false;
        }
        if (pending == 0) {
            pendingFirstLine = lineNumber;
            questionStarts.append(accepted.size());
        }
        accepted += line.toUtf8();
        accepted += '\n';
        pending = (pending + 1) % QuizCsvQuestion::lineCount;
        return true;
    }

    // Adds the file's whole questions; false, with the outcome set, when the last one is cut short.
    bool finish(QuizCsvReader::Result &result)
    {
        if (pending != 0) {
            result.outcome = QuizCsvReader::Outcome::IncompleteQuestion;
            // Earlier files held whole questions, so the cut question starts in this one.
            result.lineNumber = pendingFirstLine;
            result.detail = QString::number(pending);
            return false;
        }
        questionStarts.append(accepted.size());
        for (int i = 0; i + 1 < questionStarts.size(); ++i)
            result.questions.append(
                QuizCsvQuestion(accepted, questionStarts.at(i), questionStarts.at(i + 1) - 1));
        return true;
    }

private:
    QByteArray accepted;
    QVector<int> questionStarts;
    int pending = 0; // lines of the question being read
    int pendingFirstLine = 0;
    int lineNumber = 0;
};

// Reads one open file into result: false, with the outcome set, when it is refused.
bool readFile(QFile &file, QuizCsvReader::Result &result)
{
    auto lines = std::make_unique<QuestionLines>(file.size());
    bool refused = false;
    const LineSink accept = [&](const QString &line) {
        refused = !lines->accept(line, result);
        return !refused;
    };
    QTextCodec *marked = QTextCodec::codecForUtfText(file.peek(4), nullptr);
    if (marked && marked->mibEnum() != 106) {
        readMarkedUnicode(file, accept);
    } else {
        // A first pass finds damage before anything is kept; it reads a line at a time.
        TextDecoding::Utf8LineCheck check;
        while (!file.atEnd())
            check.addLine(file.readLine());
        if (const int damagedLine = check.damagedLine(); damagedLine > 0) {
            result.outcome = QuizCsvReader::Outcome::DamagedText;
            result.lineNumber = damagedLine;
            return false;
        }
        QTextCodec *codec = marked ? marked : TextDecoding::codecWithoutMark(true);
        const bool strict = !marked && codec->mibEnum() == 106;
        if (!readEightBit(file, codec, strict, accept)) {
            lines = std::make_unique<QuestionLines>(file.size());
            readEightBit(file, TextDecoding::codecWithoutMark(false), false, accept);
        }
    }
    return !refused && lines->finish(result);
}

} // namespace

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
        if (const QString problem = CsvFile::sizeProblem(fileName, file.size()); !problem.isEmpty()) {
            result.outcome = Outcome::TooLarge;
            result.detail = problem;
            return result;
        }
        if (!readFile(file, result))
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
        return detail;
    case Outcome::IncompleteQuestion:
        return QCoreApplication::translate(
                   "QuizCsvReader", "%1, line %2: the file ends after %3 of the 6 lines of this question.")
            .arg(file)
            .arg(lineNumber)
            .arg(detail);
    }
    return QString();
}
