#include "quiz/core/quizcsvwriter.h"

#include "quiz/core/databaselumoraapp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace QuizCsvWriter {

namespace {

const QString separator = QStringLiteral(";");
const QString lineEnd = QStringLiteral("\r\n");

void appendQuestion(QString &text, const DatabaseLumoraApp::QuestionTexts &question)
{
    text += question.categoryNames.join(separator) + lineEnd;
    text += question.questionTexts.join(separator) + lineEnd;
    for (const DatabaseLumoraApp::QuestionTexts::Answer &answer : question.answers) {
        text += answer.texts.join(separator);
        if (!answer.explanations.isEmpty())
            text += separator + answer.explanations.join(separator);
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
    // Where no temporary file can stand beside the target it is written in place: the whole text is read
    // first, so that a read failing halfway cannot leave the file cut.
    if (!QFileInfo(QFileInfo(fileName).absolutePath()).isWritable()) {
        QString failure;
        const QString all = wholeText(database, failure);
        return failure.isEmpty() ? write(fileName, all) : nothingExported(fileName, failure);
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotBeWritten(fileName, file.errorString());
    // Written as read, a question at a time: the bank is never held whole.
    QTextStream stream(&file);
    QString lines;
    const QString failure = database.forEachQuestion([&](const DatabaseLumoraApp::QuestionTexts &question) {
        lines.resize(0);
        appendQuestion(lines, question);
        stream << lines;
    });
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return nothingExported(fileName, failure);
    }
    stream << '\n';
    stream.flush();
    if (stream.status() == QTextStream::Ok && file.commit())
        return QString();
    return cannotBeWritten(fileName, file.errorString());
}

QString write(const QString &fileName, const QString &text)
{
    QSaveFile file(fileName);
    // In a folder without write permission no temporary file can stand beside the target; a writable
    // target is then written in place.
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream stream(&file);
        stream << text << '\n';
        stream.flush();
        if (stream.status() == QTextStream::Ok && file.commit())
            return QString();
    }
    return cannotBeWritten(fileName, file.errorString());
}

} // namespace QuizCsvWriter
