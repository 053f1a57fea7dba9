// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankcsvexport.h"

#include "common/core/csvfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QStringList>

#include <algorithm>

namespace BankCsvExport {

namespace {

// Turns the bank into semicolon-separated rows and reports the questions that do not fit the fixed
// layout. write() and leftOut() share one test, carries(), so a question named in the report is
// never a row of the file. These names label one language's block of twelve columns and must match
// questionBlock() field for field: with two languages the header and each row have 24 fields.
const QStringList headerBlock = {
    QStringLiteral("COUNTRYCODE"),  QStringLiteral("CATEGORY"),     QStringLiteral("QUESTION"),
    QStringLiteral("ANSWER RIGHT"), QStringLiteral("EXPLANATION"),  QStringLiteral("ANSWER WRONG"),
    QStringLiteral("EXPLANATION"),  QStringLiteral("ANSWER WRONG"), QStringLiteral("EXPLANATION"),
    QStringLiteral("ANSWER WRONG"), QStringLiteral("EXPLANATION"),  QStringLiteral("PLACEHOLDER")};

// Builds three leading fields, four pairs of answer and explanation, and the closing marker. It
// does not count the answers itself, so the question must have passed carries() first, or the
// block would not have twelve fields.
QStringList questionBlock(const Category &category, const Question &question, const languageType &language)
{
    QStringList block = {CsvFile::field(language.countryCode),
                         CsvFile::field(textForLanguage(category.texts, language.id)),
                         CsvFile::field(textForLanguage(question.texts, language.id))};
    // Two passes put the right answer first and keep the wrong ones in their stored order: wrong
    // A, right B, wrong C, wrong D go out as B, A, C, D.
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

int rightAnswers(const Question &question)
{
    return int(std::count_if(question.answers.begin(), question.answers.end(),
                             [](const Answer &answer) { return answer.isTrue(); }));
}

} // namespace

bool carries(const Question &question)
{
    return question.answers.size() == 4 && rightAnswers(question) == 1;
}

QStringList leftOut(const UserDataBase &bank)
{
    QStringList questions;
    // The -1 keeps first() from being called on an empty list.
    const qint64 langId = bank.languages.isEmpty() ? -1 : bank.languages.first().id;
    for (const Category &category : bank.categories) {
        for (const Question &question : category.questions) {
            if (!carries(question)) {
                questions << QStringLiteral("%1: %2 (%3 right of %4 answers)")
                                 .arg(textForLanguage(category.texts, langId),
                                      textForLanguage(question.texts, langId))
                                 .arg(rightAnswers(question))
                                 .arg(question.answers.size());
            }
        }
    }
    return questions;
}

QString leftOutNote(const QString &fileName, const QStringList &leftOut)
{
    // The count fills %n and picks the plural form. The question lines are appended after arg()
    // has run, so a percent sign in their text cannot be taken for a placeholder.
    return QCoreApplication::translate("BankCsvExport",
                                       "%n question(s) were not written to %1, whose layout holds one right "
                                       "and three wrong answers a question; they stay in the bank:",
                                       nullptr, int(leftOut.size()))
               .arg(QDir::toNativeSeparators(fileName)) +
           QStringLiteral("\n  ") + leftOut.join(QStringLiteral("\n  "));
}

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
    // Tells whether the device accepted the whole chunk, and empties the chunk either way. A
    // failed chunk therefore cannot be sent again: write() stops at the first false, and rows sent
    // earlier stay in the device.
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
            if (!carries(question))
                continue;
            row.clear();
            for (const languageType &language : bank.languages)
                row += questionBlock(category, question, language);
            chunk += row.join(separator).toUtf8();
            chunk += rowEnd;
            // The size is checked after a complete row, so a chunk can grow past 1 MiB by part of
            // a row but never splits one.
            if (chunk.size() >= chunkSize && !flush())
                return false;
        }
    }
    // Sends the remainder below the chunk size, which is just the header when no question was
    // carried.
    return flush();
}

QString fileNameFor(const QString &path)
{
    // The match is case-sensitive and may sit anywhere in the path: "bank.csv.old" stays as it is,
    // "bank.Csv" becomes "bank.Csv.csv".
    if (path.contains(QLatin1String(".csv")) || path.contains(QLatin1String(".CSV")))
        return path;
    return path + QStringLiteral(".csv");
}

} // namespace BankCsvExport
