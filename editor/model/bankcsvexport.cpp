#include "editor/model/bankcsvexport.h"

#include "common/core/csvfile.h"

#include <QStringList>

namespace BankCsvExport {

namespace {

const QStringList headerBlock = {
    QStringLiteral("COUNTRYCODE"),  QStringLiteral("CATEGORY"),     QStringLiteral("QUESTION"),
    QStringLiteral("ANSWER RIGHT"), QStringLiteral("EXPLANATION"),  QStringLiteral("ANSWER WRONG"),
    QStringLiteral("EXPLANATION"),  QStringLiteral("ANSWER WRONG"), QStringLiteral("EXPLANATION"),
    QStringLiteral("ANSWER WRONG"), QStringLiteral("EXPLANATION"),  QStringLiteral("PLACEHOLDER")};

QStringList questionBlock(const Category &category, const Question &question, const languageType &language)
{
    QStringList block = {CsvFile::field(language.countryCode),
                         CsvFile::field(textForLanguage(category.texts, language.id)),
                         CsvFile::field(textForLanguage(question.texts, language.id))};
    for (bool right : {true, false}) {
        for (const Answer &answer : question.answers) {
            if (answer.isTrue() != right)
                continue;
            block << CsvFile::field(textForLanguage(answer.texts, language.id))
                  << CsvFile::field(textForLanguage(answer.explanations, language.id));
        }
    }
    block << QStringLiteral("||||||||||||");
    return block;
}

} // namespace

QString text(const UserDataBase &bank)
{
    const QString separator = QStringLiteral(";");
    const QString rowEnd = QStringLiteral("\r\n");
    QStringList header;
    for (int i = 0; i < bank.languages.size(); ++i)
        header += headerBlock;
    QString text = header.join(separator) + rowEnd;
    // Without a language a question has no field to write: empty rows would read back as nothing.
    if (bank.languages.isEmpty())
        return text;
    for (const Category &category : bank.categories) {
        for (const Question &question : category.questions) {
            QStringList row;
            for (const languageType &language : bank.languages)
                row += questionBlock(category, question, language);
            text += row.join(separator) + rowEnd;
        }
    }
    return text;
}

QByteArray bytes(const QString &text)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString fileNameFor(const QString &path)
{
    if (path.contains(QLatin1String(".csv")) || path.contains(QLatin1String(".CSV")))
        return path;
    return path + QStringLiteral(".csv");
}

} // namespace BankCsvExport
