#include "editor/model/bankreader.h"

#include "editor/model/tabledescriptor.h"

#include "common/core/sqlfailure.h"
#include "editor/model/editorlog.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

namespace BankReader {

namespace {

struct TextRow
{
    LanguageText text;
    QString explanation;
};

// The rows of one text table by element, each element's rows in table order.
using TextRows = QHash<int, QVector<TextRow>>;

// Texts of a UTF-8 file are read as their bytes, which skips the driver's per-value conversion; a file
// stored in UTF-16 is read as text.
QString textValue(const QVariant &value, bool utf8File)
{
    if (value.isNull())
        return QStringLiteral("");
    return utf8File ? QString::fromUtf8(value.toByteArray()) : value.toString();
}

// Runs one read of the bank; a failure is logged and the first one kept in failure.
bool runRead(QSqlQuery &query, const QString &statement, QString &failure)
{
    if (query.exec(statement))
        return true;
    logSqlFailure(editorSqlLog(), statement, query.lastError());
    if (failure.isEmpty())
        failure = query.lastError().text();
    return false;
}

// The rows of one element come from "SELECT ... WHERE key = ?" along an index that starts with the key,
// else in table order. A whole-table read that scans the same index, or the table, and groups by the
// key gets every element's rows in that order. Returns the ORDER BY clause for the read, if any.
QString perElementOrder(const QSqlDatabase &db, const QString &table, const QString &key, QString &failure)
{
    QSqlQuery indexes(db);
    runRead(indexes, QStringLiteral("PRAGMA index_list(\"%1\")").arg(table), failure);
    while (indexes.next()) {
        QSqlQuery info(db);
        runRead(info, QStringLiteral("PRAGMA index_info(\"%1\")").arg(indexes.value(1).toString()), failure);
        QStringList columns;
        while (info.next())
            columns.append(info.value(2).toString());
        if (!columns.isEmpty() && columns.first() == key)
            return QStringLiteral(" ORDER BY ") + columns.join(QStringLiteral(", "));
    }
    return QString();
}

// Rows of one text table. Per element and language at most one row is read through a key, or the rows
// in table order: a scan in table order gives each element's rows of each language in that order
// either way.
TextRows textRows(const QSqlDatabase &db, BankTable table, bool withExplanation, bool utf8File,
                  QString &failure)
{
    const TableDescriptor &descriptor = tableDescriptor(table);
    const QString column = utf8File ? QStringLiteral("CAST(%1 AS BLOB)") : QStringLiteral("%1");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    runRead(query,
            QStringLiteral("SELECT %1, lang_id, %2%3 FROM %4")
                .arg(descriptor.columns.at(0), column.arg(descriptor.columns.at(2)),
                     withExplanation ? QStringLiteral(", ") + column.arg(QStringLiteral("explanation_text"))
                                     : QString(),
                     descriptor.name),
            failure);
    TextRows rows;
    while (query.next()) {
        rows[query.value(0).toInt()].append(
            {LanguageText(query.value(1).toInt(), textValue(query.value(2), utf8File), Unchanged),
             withExplanation ? textValue(query.value(3), utf8File) : QString()});
    }
    return rows;
}

// The element's texts as the language-by-language reading aligns them: per saved language the first row.
QList<LanguageText> alignedTexts(const TextRows &rows, int elementId, const QList<languageType> &languages)
{
    const QVector<TextRow> elementRows = rows.value(elementId);
    return alignTexts(languages, [&elementRows](int langId) -> const LanguageText * {
        for (const TextRow &row : elementRows) {
            if (row.text.langId == langId)
                return &row.text;
        }
        return nullptr;
    });
}

// Every explanation row of the element, language by language in the order of the language list.
QList<LanguageText> explanations(const TextRows &rows, int elementId, const QList<languageType> &languages)
{
    const QVector<TextRow> elementRows = rows.value(elementId);
    QList<LanguageText> result;
    result.reserve(elementRows.size());
    for (const languageType &language : languages) {
        for (const TextRow &row : elementRows) {
            if (row.text.langId == language.id)
                result.append(LanguageText(language.id, row.explanation, Unchanged));
        }
    }
    return result;
}

} // namespace

QString checkSchema(const QSqlDatabase &db)
{
    QSqlQuery tables(db);
    QString failure;
    if (!runRead(tables, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), failure)) {
        // SQLITE_BUSY or SQLITE_LOCKED: the file is fine, another program holds it.
        const QString code = tables.lastError().nativeErrorCode();
        if (code == QLatin1String("5") || code == QLatin1String("6")) {
            return QCoreApplication::translate(
                       "BankReader", "%1 is in use by another program; nothing was opened or changed. "
                                     "Try again when it is free.")
                .arg(db.databaseName());
        }
        return QCoreApplication::translate("BankReader", "%1 is not a question database: %2")
            .arg(db.databaseName(), failure);
    }
    QStringList present;
    while (tables.next())
        present.append(tables.value(0).toString());
    QStringList missing;
    for (BankTable table :
         {BankTable::Lang, BankTable::CategoryText, BankTable::QuestionText, BankTable::AnswerText,
          BankTable::Category, BankTable::Question, BankTable::Answer, BankTable::QuestionAnswer}) {
        if (!present.contains(tableDescriptor(table).name))
            missing.append(tableDescriptor(table).name);
    }
    if (missing.isEmpty())
        return QString();
    return QCoreApplication::translate("BankReader",
                                       "%1 is not a question database: the tables %2 are missing.")
        .arg(db.databaseName(), missing.join(QStringLiteral(", ")));
}

QString read(const QSqlDatabase &db, UserDataBase &bank)
{
    QString failure;
    QSqlQuery query(db);
    query.setForwardOnly(true);

    runRead(query, QStringLiteral("SELECT lang_id, country_code FROM lang"), failure);
    while (query.next())
        bank.languages.append(languageType(query.value(0).toInt(), query.value(1).toString()));

    runRead(query, QStringLiteral("SELECT category_id FROM category"), failure);
    while (query.next())
        bank.categories.append(Category(query.value(0).toInt()));

    QHash<int, QList<int>> questionsByCategory;
    runRead(query,
            QStringLiteral("SELECT question_id, category_id FROM question") +
                perElementOrder(db, QStringLiteral("question"), QStringLiteral("category_id"), failure),
            failure);
    while (query.next())
        questionsByCategory[query.value(1).toInt()].append(query.value(0).toInt());

    QHash<int, QList<QPair<int, bool>>> answersByQuestion;
    runRead(
        query,
        QStringLiteral("SELECT question_id, answer_id, is_True FROM question_answer") +
            perElementOrder(db, QStringLiteral("question_answer"), QStringLiteral("question_id"), failure),
        failure);
    while (query.next())
        answersByQuestion[query.value(0).toInt()].append({query.value(1).toInt(), query.value(2).toBool()});
    query.finish();

    runRead(query, QStringLiteral("PRAGMA encoding"), failure);
    const bool utf8File = query.next() && query.value(0).toString() == QLatin1String("UTF-8");
    query.finish();
    const TextRows categoryTexts = textRows(db, BankTable::CategoryText, false, utf8File, failure);
    const TextRows questionTexts = textRows(db, BankTable::QuestionText, false, utf8File, failure);
    const TextRows answerTexts = textRows(db, BankTable::AnswerText, true, utf8File, failure);

    // Every category is in place before questions point at it, every question before its answers.
    for (Category &category : bank.categories) {
        const QList<int> questionIds = questionsByCategory.value(category.id);
        category.questions.reserve(questionIds.size());
        for (int questionId : questionIds)
            category.addQuestion(Question(questionId, &category));
    }
    for (Category &category : bank.categories) {
        category.texts = alignedTexts(categoryTexts, category.id, bank.languages);
        for (Question &question : category.questions) {
            const QList<QPair<int, bool>> answers = answersByQuestion.value(question.id);
            question.answers.reserve(answers.size());
            for (const auto &[answerId, isTrue] : answers) {
                Answer answer(answerId, &question);
                answer.setTrue(isTrue);
                question.addAnswer(answer);
            }
            question.texts = alignedTexts(questionTexts, question.id, bank.languages);
            for (Answer &answer : question.answers) {
                answer.texts = alignedTexts(answerTexts, answer.id, bank.languages);
                answer.explanations = explanations(answerTexts, answer.id, bank.languages);
            }
        }
    }
    return failure;
}

} // namespace BankReader
