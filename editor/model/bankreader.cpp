#include "bankreader.h"

#include "tabledescriptor.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace BankReader {

namespace {

struct TextRow
{
    int langId;
    QString text;
    QString explanation;
};

QString textOrEmpty(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("") : value.toString();
}

// The order in which "SELECT ... WHERE key1 = ? [AND key2 = ?]" returns the rows of one element: along
// an index that starts with the key, else in table order. Used as the ORDER BY of a whole-table read,
// led by the keys so that each element's rows come together.
QString perElementOrder(const QSqlDatabase &db, const QString &table, const QStringList &keys)
{
    QSqlQuery indexes(db);
    indexes.exec(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table));
    while (indexes.next()) {
        QSqlQuery info(db);
        info.exec(QStringLiteral("PRAGMA index_info(\"%1\")").arg(indexes.value(1).toString()));
        QStringList columns;
        while (info.next())
            columns.append(info.value(2).toString());
        if (columns.isEmpty() || columns.first() != keys.first())
            continue;
        QStringList order = keys;
        for (const QString &column : columns) {
            if (!order.contains(column))
                order.append(column);
        }
        return (order << QStringLiteral("rowid")).join(QStringLiteral(", "));
    }
    return (QStringList(keys) << QStringLiteral("rowid")).join(QStringLiteral(", "));
}

// Rows of one text table by element id, each element's rows in per-element order.
QHash<int, QList<TextRow>> textRows(const QSqlDatabase &db, BankTable table, bool withExplanation)
{
    const TableDescriptor &descriptor = tableDescriptor(table);
    const QString &idColumn = descriptor.columns.at(0);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1, lang_id, %2%3 FROM %4 ORDER BY %5")
                   .arg(idColumn, descriptor.columns.at(2),
                        withExplanation ? QStringLiteral(", explanation_text") : QString(), descriptor.name,
                        perElementOrder(db, descriptor.name, {idColumn, QStringLiteral("lang_id")})));
    QHash<int, QList<TextRow>> rows;
    while (query.next()) {
        rows[query.value(0).toInt()].append({query.value(1).toInt(), query.value(2).toString(),
                                             withExplanation ? textOrEmpty(query.value(3)) : QString()});
    }
    return rows;
}

// The element's rows, language by language in the order of the language list.
void appendTexts(const QList<TextRow> &rows, const QList<languageType> &languages, QList<LanguageText> &texts,
                 QList<LanguageText> *explanations = nullptr)
{
    for (const languageType &language : languages) {
        for (const TextRow &row : rows) {
            if (row.langId != language.id)
                continue;
            texts.append(LanguageText(row.langId, row.text, Unchanged));
            if (explanations)
                explanations->append(LanguageText(row.langId, row.explanation, Unchanged));
        }
    }
}

} // namespace

QString checkSchema(const QSqlDatabase &db)
{
    QSqlQuery tables(db);
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        return QCoreApplication::translate("Modell", "%1 is not a question database: %2")
            .arg(db.databaseName(), tables.lastError().text());
    }
    QStringList present;
    while (tables.next())
        present.append(tables.value(0).toString());
    QStringList missing;
    for (BankTable table : {BankTable::Lang, BankTable::CategoryText, BankTable::QuestionText, BankTable::AnswerText,
                            BankTable::Category, BankTable::Question, BankTable::Answer, BankTable::QuestionAnswer}) {
        if (!present.contains(tableDescriptor(table).name))
            missing.append(tableDescriptor(table).name);
    }
    if (missing.isEmpty())
        return QString();
    return QCoreApplication::translate("Modell", "%1 is not a question database: the tables %2 are missing.")
        .arg(db.databaseName(), missing.join(QStringLiteral(", ")));
}

UserDataBase read(const QSqlDatabase &db)
{
    UserDataBase bank;
    QSqlQuery query(db);
    query.setForwardOnly(true);

    query.exec(QStringLiteral("SELECT lang_id, country_code FROM lang"));
    while (query.next())
        bank.languages.append(languageType(query.value(0).toInt(), query.value(1).toString()));

    query.exec(QStringLiteral("SELECT category_id FROM category"));
    while (query.next())
        bank.categories.append(Category(query.value(0).toInt()));

    QHash<int, QList<int>> questionsByCategory;
    query.exec(QStringLiteral("SELECT question_id, category_id FROM question ORDER BY %1")
                   .arg(perElementOrder(db, QStringLiteral("question"), {QStringLiteral("category_id")})));
    while (query.next())
        questionsByCategory[query.value(1).toInt()].append(query.value(0).toInt());

    QHash<int, QList<QPair<int, bool>>> answersByQuestion;
    query.exec(QStringLiteral("SELECT question_id, answer_id, is_True FROM question_answer ORDER BY %1")
                   .arg(perElementOrder(db, QStringLiteral("question_answer"), {QStringLiteral("question_id")})));
    while (query.next())
        answersByQuestion[query.value(0).toInt()].append({query.value(1).toInt(), query.value(2).toBool()});
    query.finish();

    const QHash<int, QList<TextRow>> categoryTexts = textRows(db, BankTable::CategoryText, false);
    const QHash<int, QList<TextRow>> questionTexts = textRows(db, BankTable::QuestionText, false);
    const QHash<int, QList<TextRow>> answerTexts = textRows(db, BankTable::AnswerText, true);

    // Every category is in place before questions point at it, every question before its answers.
    for (Category &category : bank.categories) {
        for (int questionId : questionsByCategory.value(category.id))
            category.addQuestion(Question(questionId, &category));
    }
    for (Category &category : bank.categories) {
        appendTexts(categoryTexts.value(category.id), bank.languages, category.texts);
        category.texts = alignTexts(category.texts, bank.languages);
        for (Question &question : category.questions) {
            for (const auto &[answerId, isTrue] : answersByQuestion.value(question.id)) {
                Answer answer(answerId, &question);
                answer.setTrue(isTrue);
                question.addAnswer(answer);
            }
            appendTexts(questionTexts.value(question.id), bank.languages, question.texts);
            question.texts = alignTexts(question.texts, bank.languages);
            for (Answer &answer : question.answers) {
                appendTexts(answerTexts.value(answer.id), bank.languages, answer.texts, &answer.explanations);
                answer.texts = alignTexts(answer.texts, bank.languages);
            }
        }
    }
    return bank;
}

} // namespace BankReader
