// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizcsvwriter.h"

#include "common/core/csvfile.h"
#include "common/core/exporttarget.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/questionwalk.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizbankchecks.h"

#include <QCoreApplication>
#include <QDir>

namespace QuizCsvWriter {

namespace {

const char separator = ';';
const char *const lineEnd = "\r\n";

// Every text keeps its field: an empty one is written as "", since the import drops empty fields.
void appendFields(QByteArray &lines, const QByteArrayList &fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            lines += separator;
        CsvFile::appendField(lines, fields.at(i), true);
    }
}

void appendQuestion(QByteArray &lines, const QuestionTexts &question)
{
    appendFields(lines, question.categoryNames);
    lines += lineEnd;
    appendFields(lines, question.questionTexts);
    lines += lineEnd;
    for (const QuestionTexts::Answer &answer : question.answers) {
        appendFields(lines, answer.texts);
        // Explanation fields that hold text make an answer right when the file is read; a wrong
        // answer's are left empty, so it comes back wrong.
        if (answer.right && !answer.explanations.isEmpty()) {
            lines += separator;
            appendFields(lines, answer.explanations);
        } else {
            lines += QByteArray(answer.explanations.size(), separator);
        }
        lines += lineEnd;
    }
}

// Six lines a question: one of any other number of answers would shift every question after it.
bool carries(const QuestionTexts &question)
{
    return question.answers.size() == 4;
}

// The question's line in what is said of those left out, in the bank's first language.
QString described(const QuestionTexts &question)
{
    return QStringLiteral("%1: %2 (%3 answers)")
        .arg(QString::fromUtf8(question.categoryNames.value(0)),
             QString::fromUtf8(question.questionTexts.value(0)))
        .arg(question.answers.size());
}

// Appends the question when the layout carries it, else names it among those left out.
void appendCarried(QByteArray &lines, const QuestionTexts &question, QStringList *leftOut)
{
    if (carries(question))
        appendQuestion(lines, question);
    else if (leftOut)
        leftOut->append(described(question));
}

QByteArray wholeFile(const DatabaseLumoraApp &database, QString &failure, QStringList *leftOut)
{
    QByteArray bytes;
    failure =
        forEachQuestion(database.statements().database(), [&bytes, leftOut](const QuestionTexts &question) {
            appendCarried(bytes, question, leftOut);
        });
    return bytes;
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
    return QString::fromUtf8(wholeFile(database, failure, nullptr));
}

QString exportAll(const QString &fileName, const DatabaseLumoraApp &database, QStringList *leftOut)
{
    if (!QuizBankAddress::current().isServer() &&
        ExportTarget::isSameFile(fileName, QuizBankAddress::current().path())) {
        return QCoreApplication::translate("QuizCsvWriter",
                                           "%1 is the question bank itself; nothing was exported.")
            .arg(QDir::toNativeSeparators(fileName));
    }
    // A bank that cannot be opened or read leaves the target as it was.
    if (const QString problem = QuizBankChecks::bankProblem(database.statements()); !problem.isEmpty())
        return nothingExported(fileName, problem);
    ExportTarget target(fileName);
    // What reaches the target at once is read whole first, so that a read failing halfway cannot leave
    // it cut; otherwise it is written as read, in chunks, and the bank is never held whole.
    QByteArray all;
    if (target.writesInPlace()) {
        QString failure;
        all = wholeFile(database, failure, leftOut);
        if (!failure.isEmpty())
            return nothingExported(fileName, failure);
    }
    if (!target.open())
        return cannotBeWritten(fileName, target.errorString());
    QIODevice &device = target.device();
    bool written = true;
    if (target.writesInPlace()) {
        all += '\n';
        written = device.write(all) == all.size();
    } else {
        QByteArray chunk;
        const int chunkSize = 1 << 20;
        const QString failure =
            forEachQuestion(database.statements().database(), [&](const QuestionTexts &question) {
                appendCarried(chunk, question, leftOut);
                if (chunk.size() >= chunkSize) {
                    written = written && device.write(chunk) == chunk.size();
                    chunk.resize(0);
                }
            });
        if (!failure.isEmpty()) {
            target.cancel();
            return nothingExported(fileName, failure);
        }
        chunk += '\n';
        written = written && device.write(chunk) == chunk.size();
    }
    if (written && target.commit())
        return QString();
    const QString reason = target.errorString();
    target.cancel();
    return cannotBeWritten(fileName, reason);
}

} // namespace QuizCsvWriter
