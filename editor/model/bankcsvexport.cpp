#include "editor/model/bankcsvexport.h"

#include "common/core/csvfile.h"

#include <QIODevice>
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

bool write(const UserDataBase &bank, QIODevice &device)
{
    const QString separator = QStringLiteral(";");
    const QByteArray rowEnd = QByteArrayLiteral("\r\n");
    QStringList header;
    for (int i = 0; i < bank.languages.size(); ++i)
        header += headerBlock;
    // Rows go out in chunks: the file is never held whole, neither as text nor as bytes.
    QByteArray chunk = QByteArrayLiteral("\xEF\xBB\xBF") + header.join(separator).toUtf8() + rowEnd;
    const int chunkSize = 1 << 20;
    auto flush = [&device, &chunk] {
        const bool written = device.write(chunk) == chunk.size();
        chunk.clear();
        return written;
    };
    // Without a language a question has no field to write: empty rows would read back as nothing.
    if (bank.languages.isEmpty())
        return flush();
    QStringList row;
    for (const Category &category : bank.categories) {
        for (const Question &question : category.questions) {
            row.clear();
            for (const languageType &language : bank.languages)
                row += questionBlock(category, question, language);
            chunk += row.join(separator).toUtf8();
            chunk += rowEnd;
            if (chunk.size() >= chunkSize && !flush())
                return false;
        }
    }
    return flush();
}

QString fileNameFor(const QString &path)
{
    if (path.contains(QLatin1String(".csv")) || path.contains(QLatin1String(".CSV")))
        return path;
    return path + QStringLiteral(".csv");
}

} // namespace BankCsvExport
