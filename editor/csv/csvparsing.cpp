// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/csv/csvparsing.h"

#include "common/core/csvfile.h"
#include "common/core/csvtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>

namespace CsvParsing {

namespace {

constexpr int blockWidth = 12;

// A record that holds something, split once.
struct Row
{
    CsvRecord record;
    int line;
};

QString problemAt(const QString &fileName, int line, const QString &reason)
{
    return QCoreApplication::translate("CsvParsing", "%1, line %2: %3")
        .arg(QDir::toNativeSeparators(fileName))
        .arg(line)
        .arg(reason);
}

// The categories of one block, each name once at the place of its first line, with the questions of
// all its lines in line order.
QList<Category> parseBlock(const QVector<Row> &rows, int block, qint64 langId)
{
    const int first = blockWidth * block;
    QList<Category> categories;
    QHash<QString, int> byName;
    for (const Row &row : rows) {
        const QStringList &fields = row.record.fields;
        auto field = [&fields, first](int i) { return fields.value(first + i); };
        Question question(-1);
        question.texts = {LanguageText(langId, field(2))};
        for (int answerIndex = 0; answerIndex < 4; ++answerIndex) {
            Answer answer(0);
            const int textField = answerIndex == 0 ? 3 : 3 + 2 * answerIndex;
            answer.texts = {LanguageText(langId, field(textField))};
            answer.explanations = {LanguageText(langId, field(textField + 1))};
            answer.setTrue(answerIndex == 0);
            question.addAnswer(answer);
        }
        auto known = byName.constFind(field(1));
        if (known == byName.constEnd()) {
            Category category(-1);
            category.texts = {LanguageText(langId, field(1), New)};
            known = byName.insert(field(1), categories.size());
            categories.append(category);
        }
        categories[known.value()].addQuestion(question);
    }
    markImported(categories, langId);
    return categories;
}

// A later block's texts join the base by position. An element without a counterpart is copied whole,
// and what lies below it came with the copy.
void mergeBlock(QList<Category> &base, const QList<Category> &block)
{
    for (int j = 0; j < block.size(); ++j) {
        const Category &blockCategory = block.at(j);
        if (j >= base.size()) {
            base.append(blockCategory);
            continue;
        }
        Category &category = base[j];
        category.texts.append(blockCategory.texts.first());
        for (int k = 0; k < blockCategory.questions.size(); ++k) {
            const Question &blockQuestion = blockCategory.questions.at(k);
            if (k >= category.questions.size()) {
                category.addQuestion(blockQuestion);
                continue;
            }
            Question &question = category.questions[k];
            question.texts.append(blockQuestion.texts.first());
            for (int m = 0; m < blockQuestion.answers.size(); ++m) {
                const Answer &blockAnswer = blockQuestion.answers.at(m);
                if (m >= question.answers.size()) {
                    question.addAnswer(blockAnswer);
                    continue;
                }
                Answer &answer = question.answers[m];
                answer.texts.append(blockAnswer.texts.first());
                answer.explanations.append(blockAnswer.explanations.first());
            }
        }
    }
}

// What stands where a language's block starts (its country code, "DE"), trimmed.
QString codeField(QString field)
{
    field.remove(QChar(QChar::ByteOrderMark));
    return field.trimmed();
}

// A number or the header's own word where a block starts: the sheet is shifted, by a numbering column
// before the blocks or a title row above the header row.
bool shiftedBlockStart(const QString &field)
{
    const QString code = codeField(field);
    bool number = false;
    code.toLongLong(&number);
    return number || code.compare(QLatin1String("COUNTRYCODE"), Qt::CaseInsensitive) == 0;
}

// A first line that starts as a question's row does ("DE;..." with a block's fields): the header row the
// import never reads is missing, and the question would be lost.
bool questionInHeaderPlace(const CsvRecord &first)
{
    static const QRegularExpression code(QStringLiteral("^[A-Z]{2,3}$"));
    return first.fields.size() >= blockWidth - 1 && code.match(codeField(first.fields.value(0))).hasMatch();
}

LanguageTexts threeTexts(const QStringList &row, int firstField, const QList<qint64> &lang)
{
    return {LanguageText(lang.at(0), row.at(firstField)), LanguageText(lang.at(1), row.at(firstField + 1)),
            LanguageText(lang.at(2), row.at(firstField + 2))};
}

// The indices of the records that hold something, after the first ones skipped.
QVector<int> filledRecords(const CsvTable &table, int skipped)
{
    QVector<int> filled;
    for (int index = skipped; index < table.recordCount(); ++index) {
        if (table.presentFieldCount(index) > 0)
            filled.append(index);
    }
    return filled;
}

// The records that hold something, after the first ones skipped, split into their fields.
QVector<Row> filledRows(const CsvTable &table, int skipped)
{
    QVector<Row> filled;
    for (int index : filledRecords(table, skipped))
        filled.append({table.record(index), table.line(index)});
    return filled;
}

} // namespace

Parsed multiLanguage(const CsvTable &table, const QString &fileName, QList<qint64> lang)
{
    Parsed parsed;
    if (lang.isEmpty())
        lang = {-1};
    // The header row is never read; a question in its place would be lost without a word.
    if (table.recordCount() > 0 && questionInHeaderPlace(table.record(0))) {
        parsed.problem =
            problemAt(fileName, table.line(0),
                      QCoreApplication::translate("CsvParsing",
                                                  "this line holds a question where the header row belongs, "
                                                  "which is never read. Add the header row "
                                                  "(COUNTRYCODE;CATEGORY;QUESTION;...) above it, as the "
                                                  "example files have it."));
        return parsed;
    }
    // The first line is the header, and is never read.
    const QVector<Row> rows = filledRows(table, 1);
    if (rows.isEmpty()) {
        parsed.problem = QStringLiteral("Is the File Empty?");
        return parsed;
    }
    const int blocks = qMax(1, qMin(int(rows.first().record.fields.size()) / blockWidth, int(lang.size())));
    // Every block's fields up to the last one's explanations; the last placeholder may be missing.
    const int needed = blockWidth * blocks - 1;
    for (const Row &row : rows) {
        for (int block = 0; block < blocks; ++block) {
            const QString code = row.record.fields.value(blockWidth * block);
            if (shiftedBlockStart(code)) {
                parsed.problem =
                    problemAt(fileName, row.line,
                              QCoreApplication::translate(
                                  "CsvParsing", "field %1 should start a language's block with its country "
                                                "code (such as DE), but holds \"%2\". Delete the column "
                                                "before the blocks, or the row above the header row.")
                                  .arg(blockWidth * block + 1)
                                  .arg(code.left(40)));
                return parsed;
            }
        }
        const int fieldCount = int(row.record.fields.size());
        if (fieldCount < needed) {
            parsed.problem = problemAt(
                fileName, row.line,
                QCoreApplication::translate("CsvParsing", "%1 fields, but a question of %2 language(s) "
                                                          "needs %3: 12 a language, the last "
                                                          "placeholder may be missing.")
                    .arg(fieldCount)
                    .arg(blocks)
                    .arg(needed));
            return parsed;
        }
    }
    parsed.categories = parseBlock(rows, 0, lang.at(0));
    for (int block = 1; block < blocks; ++block)
        mergeBlock(parsed.categories, parseBlock(rows, block, lang.at(block)));
    return parsed;
}

Parsed quizApp(const CsvTable &table, const QString &fileName, const QList<qint64> &lang)
{
    Parsed parsed;
    // Records are split one at a time: a large file's fields are never all held at once.
    const QVector<int> rows = filledRecords(table, 0);
    if (rows.isEmpty()) {
        parsed.problem = QStringLiteral("Is the File Empty?");
        return parsed;
    }
    if (CsvFile::looksLikeHeaderRow(table.record(rows.first()).fields)) {
        parsed.problem = CsvFile::headerRowProblem(fileName, table.line(rows.first()));
        return parsed;
    }
    if (rows.size() % 6 != 0) {
        const int cut = int(rows.size()) % 6;
        parsed.problem = problemAt(
            fileName, table.line(rows.at(rows.size() - cut)),
            QCoreApplication::translate("CsvParsing", "the file ends after %1 of the 6 lines of this "
                                                      "question.")
                .arg(cut));
        return parsed;
    }
    QList<Category> categories;
    // Questions that name the same category in every language share it, as they do in the quiz.
    QHash<QStringList, int> categoryByNames;
    int current = -1;
    for (int r = 0; r < rows.size(); ++r) {
        const CsvRecord record = table.record(rows.at(r));
        QStringList row = record.fields;
        // Empty cells beyond the sixth are the sheet's width, not the question's.
        while (row.size() > 6 && row.last().isEmpty() && !record.quoted.at(row.size() - 1))
            row.removeLast();
        if (row.size() > 6) {
            parsed.problem = problemAt(
                fileName, table.line(rows.at(r)),
                QCoreApplication::translate("CsvParsing", "%1 fields. A line needs 3 fields, or 6 for "
                                                          "a right answer.")
                    .arg(row.size()));
            return parsed;
        }
        if (row.size() <= 5) {
            if (row.size() < 3 || r % 6 == 2)
                ++parsed.paddedLines;
            while (row.size() < 9)
                row.append(QStringLiteral(" SAMPLE TEXT "));
        }
        switch (r % 6) {
        case 0: {
            const QStringList names = row.mid(0, 3);
            current = categoryByNames.value(names, -1);
            if (current < 0) {
                Category category(-1);
                category.texts = threeTexts(row, 0, lang);
                current = int(categories.size());
                categoryByNames.insert(names, current);
                categories.append(category);
            }
            break;
        }
        case 1: {
            Question question(-1);
            question.texts = threeTexts(row, 0, lang);
            categories[current].addQuestion(question);
            break;
        }
        default: {
            Question &question = categories[current].questions.last();
            Answer answer(-1);
            answer.texts = threeTexts(row, 0, lang);
            // As the file marks it: an answer with explanations is right, one without wrong.
            if (table.presentFieldCount(rows.at(r)) > 3) {
                answer.explanations = threeTexts(row, 3, lang);
                answer.setTrue(true);
            }
            question.addAnswer(answer);
            break;
        }
        }
    }
    markAllNew(categories);
    parsed.categories = std::move(categories);
    return parsed;
}

} // namespace CsvParsing
