/*
 * Turns the question bank into semicolon-separated text and saves such text to a file. text()
 * reads the database and builds everything in memory; write() takes finished text and does not
 * touch the database, so the two can be used apart. A failed save comes back as a translated
 * message, success as an empty string.
 */
#include "quizcsvwriter.h"

#include "databaselumoraapp.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

namespace QuizCsvWriter {

namespace {
const QString separator = QStringLiteral(";");
const QString lineEnd = QStringLiteral("\r\n");
} // namespace

QString text(const DatabaseLumoraApp &database)
{
    QString text;
    for (int questionId : database.getAllQuestionIds()) {
        const int categoryId = database.getCategoryIdForQuestionId(questionId);
        text += database.getCategoryNamesAt(categoryId).join(separator) + lineEnd;
        text += database.getQuestionTextsAt(questionId).join(separator) + lineEnd;
        // Right answers come before wrong ones. A question with one right and three wrong answers
        // takes six lines: category, question, the right answer, then the wrong ones.
        const QList<int> answerIds = database.getTrueAnswerIdsToQuestionId(questionId) +
                                     database.getFalseAnswerIdsToQuestionId(questionId);
        for (int answerId : answerIds) {
            text += database.getAnswerTextsAt(answerId).join(separator);
            const QStringList explanations = database.getExplanationTextsToAnswerId(answerId);
            if (!explanations.isEmpty())
                text += separator + explanations.join(separator);
            text += lineEnd;
        }
    }
    return text;
}

// QSaveFile collects the text in a temporary file and only commit() puts it in place, so a failed
// write leaves an existing file as it was.
QString write(const QString &fileName, const QString &text)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream stream(&file);
        stream << text << '\n';
        // Written out before the status is read, or an error in the buffered rest would go unseen.
        stream.flush();
        if (stream.status() == QTextStream::Ok && file.commit())
            return QString();
    }
    return QCoreApplication::translate("ManageQuestionsMenu", "%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(fileName), file.errorString());
}

} // namespace QuizCsvWriter
