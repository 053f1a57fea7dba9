#include "quiz/core/quizcsvwriter.h"

#include "quiz/core/databaselumoraapp.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

namespace QuizCsvWriter {

namespace {

const QString separator = QStringLiteral(";");
const QString lineEnd = QStringLiteral("\r\n");

QString textOf(const DatabaseLumoraApp::AllQuestions &all)
{
    QString text;
    for (int questionId : all.questionIds) {
        text += all.categoryNames.value(all.categoryIds.value(questionId)).join(separator) + lineEnd;
        text += all.questionTexts.value(questionId).join(separator) + lineEnd;
        const QList<int> answerIds =
            all.trueAnswerIds.value(questionId) + all.falseAnswerIds.value(questionId);
        for (int answerId : answerIds) {
            text += all.answerTexts.value(answerId).join(separator);
            const QStringList explanations = all.explanationTexts.value(answerId);
            if (!explanations.isEmpty())
                text += separator + explanations.join(separator);
            text += lineEnd;
        }
    }
    return text;
}

} // namespace

QString text(const DatabaseLumoraApp &database)
{
    return textOf(database.getAllQuestions());
}

QString exportAll(const QString &fileName, const DatabaseLumoraApp &database)
{
    const DatabaseLumoraApp::AllQuestions all = database.getAllQuestions();
    if (!all.failure.isEmpty()) {
        return QCoreApplication::translate("QuizCsvWriter",
                                           "The questions cannot be read, so nothing was exported and %1 was "
                                           "left as it was. %2")
            .arg(QDir::toNativeSeparators(fileName), all.failure);
    }
    return write(fileName, textOf(all));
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
    return QCoreApplication::translate("QuizCsvWriter", "%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(fileName), file.errorString());
}

} // namespace QuizCsvWriter
