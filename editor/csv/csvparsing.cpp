#include "editor/csv/csvparsing.h"

#include <QHash>

namespace CsvParsing {

namespace {

constexpr int blockWidth = 12;

// The categories of one block, each name once at the place of its first line, with the questions of
// all its lines in line order.
QList<Category> parseBlock(const QList<QStringList> &rows, int block, qint64 langId)
{
    const int first = blockWidth * block;
    QList<Category> categories;
    QHash<QString, int> byName;
    for (int line = 1; line < rows.size(); ++line) {
        const QStringList &row = rows.at(line);
        if (row.size() <= first + 10)
            continue;
        auto field = [&row, first](int i) { return row.at(first + i); };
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

QList<LanguageText> threeTexts(const QStringList &row, int firstField, const QList<qint64> &lang)
{
    return {LanguageText(lang.at(0), row.at(firstField)), LanguageText(lang.at(1), row.at(firstField + 1)),
            LanguageText(lang.at(2), row.at(firstField + 2))};
}

} // namespace

QList<Category> multiLanguage(const QList<QStringList> &rows, QList<qint64> lang)
{
    if (lang.isEmpty())
        lang = {-1};
    const int blocks = rows.size() > 1 ? rows.at(1).size() / blockWidth : 0;
    const int n = qMin(blocks, lang.size());
    QList<Category> base = parseBlock(rows, 0, lang.at(0));
    for (int block = 1; block < n; ++block)
        mergeBlock(base, parseBlock(rows, block, lang.at(block)));
    return base;
}

QList<Category> quizApp(const QList<QStringList> &rows, const QList<qint64> &lang)
{
    QList<Category> categories;
    const int groups = rows.size() / 6;
    for (int r = 0; r < 6 * groups; ++r) {
        QStringList row = rows.at(r);
        if (row.size() <= 5) {
            while (row.size() < 9)
                row.append(QStringLiteral(" SAMPLE TEXT "));
        }
        switch (r % 6) {
        case 0: {
            Category category(-1);
            category.texts = threeTexts(row, 0, lang);
            categories.append(category);
            break;
        }
        case 1: {
            Question question(-1);
            question.texts = threeTexts(row, 0, lang);
            categories.last().addQuestion(question);
            break;
        }
        default: {
            Question &question = categories.last().questions.last();
            Answer answer(-1);
            answer.texts = threeTexts(row, 0, lang);
            if (r % 6 == 2) {
                answer.explanations = threeTexts(row, 3, lang);
                answer.setTrue(true);
            }
            question.addAnswer(answer);
            break;
        }
        }
    }
    markAllNew(categories);
    return categories;
}

} // namespace CsvParsing
