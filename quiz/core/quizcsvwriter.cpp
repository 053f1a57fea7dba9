#include "quiz/core/quizcsvwriter.h"

#include "common/core/csvfile.h"
#include "common/core/exporttarget.h"
#include "quiz/core/databaselumoraapp.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace QuizCsvWriter {

namespace {

const QString separator = QStringLiteral(";");
const QString lineEnd = QStringLiteral("\r\n");

// Every text keeps its field: an empty one is written as "", since the import drops empty fields.
void appendFields(QString &text, const QStringList &fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        text += CsvFile::field(fields.at(i), true);
    }
}

void appendQuestion(QString &text, const DatabaseLumoraApp::QuestionTexts &question)
{
    appendFields(text, question.categoryNames);
    text += lineEnd;
    appendFields(text, question.questionTexts);
    text += lineEnd;
    for (const DatabaseLumoraApp::QuestionTexts::Answer &answer : question.answers) {
        appendFields(text, answer.texts);
        // Explanation fields that hold text make an answer right when the file is read; a wrong
        // answer's are left empty, so it comes back wrong.
        if (answer.right && !answer.explanations.isEmpty()) {
            text += separator;
            appendFields(text, answer.explanations);
        } else {
            text += QString(answer.explanations.size(), separator.front());
        }
        text += lineEnd;
    }
}

QString wholeText(const DatabaseLumoraApp &database, QString &failure)
{
    QString text;
    failure = database.forEachQuestion(
        [&text](const DatabaseLumoraApp::QuestionTexts &question) { appendQuestion(text, question); });
    return text;
}

QString nothingExported(const QString &fileName, const QString &failure)
{
    return QCoreApplication::translate("QuizCsvWriter",
                                       "The questions cannot be read, so nothing was exported and %1 was "
                                       "left as it was. %2")
        .arg(QDir::toNativeSeparators(fileName), failure);
}

QString cannotBeWritten(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("QuizCsvWriter", "%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

} // namespace

QString text(const DatabaseLumoraApp &database)
{
    QString failure;
    return wholeText(database, failure);
}

QString exportAll(const QString &fileName, const DatabaseLumoraApp &database)
{
    if (ExportTarget::isSameFile(fileName, DatabaseLumoraApp::fileName)) {
        return QCoreApplication::translate("QuizCsvWriter",
                                           "%1 is the question bank itself; nothing was exported.")
            .arg(QDir::toNativeSeparators(fileName));
    }
    // A bank that cannot be opened or read leaves the target as it was.
    if (const QString problem = database.bankProblem(); !problem.isEmpty())
        return nothingExported(fileName, problem);
    ExportTarget target(fileName);
    // What reaches the target at once is read whole first, so that a read failing halfway cannot leave
    // it cut; otherwise it is written as read, a question at a time, and the bank is never held whole.
    QString all;
    if (target.writesInPlace()) {
        QString failure;
        all = wholeText(database, failure);
        if (!failure.isEmpty())
            return nothingExported(fileName, failure);
    }
    if (!target.open())
        return cannotBeWritten(fileName, target.errorString());
    QTextStream stream(&target.device());
    if (target.writesInPlace()) {
        stream << all;
    } else {
        QString lines;
        const QString failure =
            database.forEachQuestion([&](const DatabaseLumoraApp::QuestionTexts &question) {
                lines.resize(0);
                appendQuestion(lines, question);
                stream << lines;
            });
        if (!failure.isEmpty()) {
            target.cancel();
            return nothingExported(fileName, failure);
        }
    }
    stream << '\n';
    stream.flush();
    if (stream.status() == QTextStream::Ok && target.commit())
        return QString();
    const QString reason = target.errorString();
    target.cancel();
    return cannotBeWritten(fileName, reason);
}

} // namespace QuizCsvWriter
