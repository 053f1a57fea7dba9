#include "editor/model/bankreader.h"

#include "editor/model/rowfingerprint.h"
#include "editor/model/tabledescriptor.h"

#include "common/core/bankconnection.h"
#include "common/core/rowreader.h"
#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "editor/model/editorlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>
#include <QVariant>
#include <QVector>

namespace BankReader {

namespace {

// The server's count of writes to the bank's tables, as a file's change counter.
quint32 versionOnServer(const QSqlDatabase &db)
{
    QSqlQuery query(SqlDialect::of(db).changeCounter(), db);
    return query.next() ? quint32(query.value(0).toLongLong()) : 0;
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

// Reads every row of one statement; a failure is logged and the first one kept in failure.
template <class Use>
void readRows(const QSqlDatabase &db, const QString &statement, QString &failure, Use use)
{
    RowReader rows(db, statement);
    while (rows.next())
        use(rows);
    if (rows.failed()) {
        logSqlFailure(editorSqlLog(), statement, rows.lastError());
        if (failure.isEmpty())
            failure = rows.lastError().text();
    }
}

// Whether a stored truth value means right, as the quiz reads it: anything but empty, "0" and "false".
bool isRight(const RowReader::Text &value)
{
    const QByteArray text = QByteArray::fromRawData(value.data, value.size).toLower();
    return !(value.isNull() || text.isEmpty() || text == "0" || text == "false");
}

// The rows of one element come from "SELECT ... WHERE key = ?" along an index that starts with the key,
// else in table order. A whole-table read that scans the same index, or the table, and groups by the
// key gets every element's rows in that order. Returns the ORDER BY clause for the read, if any.
QString perElementOrder(const QSqlDatabase &db, const QString &table, const QString &key, QString &failure)
{
    const SqlDialect dialect = SqlDialect::of(db);
    QSqlQuery indexes(db);
    runRead(indexes, dialect.indexList(table), failure);
    while (indexes.next()) {
        QSqlQuery info(db);
        runRead(info, dialect.indexColumns(indexes.value(1).toString()), failure);
        QStringList columns;
        while (info.next())
            columns.append(info.value(2).toString());
        if (!columns.isEmpty() && columns.first() == key)
            return QStringLiteral(" ORDER BY ") + columns.join(QStringLiteral(", "));
    }
    return QString();
}

// About as many rows as the bank's tables hold, for the progress of the read.
qint64 rowCount(const QSqlDatabase &db, QString &failure)
{
    QStringList counts;
    for (BankTable table :
         {BankTable::Lang, BankTable::Category, BankTable::Question, BankTable::QuestionAnswer,
          BankTable::CategoryText, BankTable::QuestionText, BankTable::AnswerText})
        counts.append(SqlDialect::of(db).estimatedRows(tableDescriptor(table).name));
    QSqlQuery query(db);
    runRead(query, QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + ")), failure);
    return query.next() ? query.value(0).toLongLong() : 0;
}

// Where the rows of one text table go: the texts of the element with the row's id. An answer id that
// two questions share gives its texts to both.
template <class Element> class TextTargets
{
public:
    void reserve(int count) { m_byId.reserve(count); }
    void add(Element &element)
    {
        Element *&first = m_byId[element.id];
        if (first)
            m_sharing.append(qMakePair(first, &element));
        else
            first = &element;
    }
    Element *find(qint64 id) const { return m_byId.value(id); }
    // Gives the elements that share an id the texts of the first one, and what they looked like.
    void copyShared() const
    {
        for (const auto &[first, other] : m_sharing) {
            other->texts = first->texts;
            other->loadedRows = first->loadedRows;
            copyExplanations(*first, *other);
        }
    }

private:
    static void copyExplanations(const Answer &from, Answer &to) { to.explanations = from.explanations; }
    template <class Other> static void copyExplanations(const Other &, Other &) {}

    QHash<qint64, Element *> m_byId;
    QVector<QPair<Element *, Element *>> m_sharing;
};

// Reads one text table into the texts of its elements, in table order: a scan in table order gives
// each element's rows of each language in the order the per-element reads would.
template <class Element, class Store>
void readTexts(const QSqlDatabase &db, BankTable table, bool withExplanation,
               const TextTargets<Element> &targets, Store store, WorkProgress &progress, QString &failure)
{
    const TableDescriptor &descriptor = tableDescriptor(table);
    Element *element = nullptr;
    qint64 elementId = 0;
    readRows(db,
             QStringLiteral("SELECT %1, lang_id, %2%3 FROM %4")
                 .arg(descriptor.columns.at(0), descriptor.columns.at(2),
                      withExplanation ? QStringLiteral(", explanation_text") : QString(), descriptor.name),
             failure, [&](const RowReader &row) {
                 progress.advance();
                 // An element's rows mostly come one after the other: its lookup serves them all.
                 const qint64 id = row.integer(0);
                 if (!element || id != elementId) {
                     element = targets.find(id);
                     elementId = id;
                 }
                 if (element)
                     store(*element, row.integer(1), row);
             });
    targets.copyShared();
}

void appendText(LanguageTexts &texts, qint64 langId, const RowReader::Text &text)
{
    texts.appendUtf8(langId, text.data, text.size, Unchanged);
}

// Every explanation row of the answer, language by language in the order of the language list.
void orderExplanations(LanguageTexts &explanations, const QList<languageType> &languages)
{
    if (isAligned(explanations, languages))
        return;
    LanguageTexts ordered;
    for (const languageType &language : languages) {
        for (const LanguageText &explanation : qAsConst(explanations)) {
            if (explanation.langId == language.id)
                ordered.append(explanation);
        }
    }
    explanations = ordered;
}

} // namespace

QString checkSchema(const QSqlDatabase &db)
{
    QSqlQuery tables(db);
    QString failure;
    if (!runRead(tables, SqlDialect::of(db).tableNames(), failure)) {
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

quint32 fileVersion(const QString &path)
{
    const BankAddress address = BankAddress::fromText(path);
    if (address.isServer()) {
        const BankConnection::Scoped server(address, QStringLiteral("editor-version"));
        return versionOnServer(server.database());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24))
        return 0;
    const QByteArray counter = file.read(4);
    return counter.size() == 4 ? qFromBigEndian<quint32>(counter.constData()) : 0;
}

QString read(const QSqlDatabase &db, UserDataBase &bank, WorkProgress &progress)
{
    QString failure;
    // One read transaction: no other program's write can come between the tables.
    QSqlQuery query(db);
    runRead(query, SqlDialect::of(db).beginRead(), failure);
    progress.startStep(progress.step(), rowCount(db, failure));

    // The transaction holds the file from its first read: its change counter stays as it is until the end.
    readRows(db, QStringLiteral("SELECT lang_id, country_code FROM lang ORDER BY lang_id"), failure,
             [&](const RowReader &row) {
                 progress.advance();
                 languageType language(row.integer(0), row.text(1).toString());
                 language.loadedRows = RowFingerprint('G').add(row.text(1)).value();
                 bank.languages.append(language);
             });
    bank.fileVersion = SqlDialect::of(db).engine() == SqlDialect::Engine::SQLite
                           ? fileVersion(db.databaseName())
                           : versionOnServer(db);

    readRows(db, QStringLiteral("SELECT category_id FROM category ORDER BY category_id"), failure,
             [&](const RowReader &row) {
                 progress.advance();
                 Category category(row.integer(0));
                 category.loadedRows = RowFingerprint('C').value();
                 bank.categories.append(category);
             });

    QHash<qint64, QVector<qint64>> questionsByCategory;
    int questionCount = 0;
    readRows(db,
             QStringLiteral("SELECT question_id, category_id FROM question") +
                 perElementOrder(db, QStringLiteral("question"), QStringLiteral("category_id"), failure),
             failure, [&](const RowReader &row) {
                 progress.advance();
                 questionsByCategory[row.integer(1)].append(row.integer(0));
                 ++questionCount;
             });

    struct Link
    {
        qint64 answerId;
        bool isTrue;
    };
    QHash<qint64, QVector<Link>> answersByQuestion;
    QHash<qint64, quint64> linksOfAnswer; // every question an answer belongs to, and whether it is right
    readRows(
        db,
        QStringLiteral("SELECT question_id, answer_id, is_True FROM question_answer") +
            perElementOrder(db, QStringLiteral("question_answer"), QStringLiteral("question_id"), failure),
        failure, [&](const RowReader &row) {
            progress.advance();
            const qint64 answerId = row.integer(1);
            answersByQuestion[row.integer(0)].append({answerId, isRight(row.text(2))});
            linksOfAnswer[answerId] += RowFingerprint('A').add(row.integer(0)).add(row.text(2)).value();
        });

    // Every category is in place before questions point at it, every question before its answers.
    TextTargets<Category> categories;
    TextTargets<Question> questions;
    TextTargets<Answer> answers;
    categories.reserve(bank.categories.size());
    questions.reserve(questionCount);
    answers.reserve(linksOfAnswer.size());
    for (Category &category : bank.categories) {
        const QVector<qint64> questionIds = questionsByCategory.value(category.id);
        category.questions.reserve(questionIds.size());
        for (qint64 questionId : questionIds) {
            Question question(questionId, &category);
            question.loadedRows = RowFingerprint('Q').add(category.id).value();
            category.loadedChildren += RowFingerprint('N').add(questionId).value();
            category.addQuestion(question);
        }
        categories.add(category);
    }
    for (Category &category : bank.categories) {
        for (Question &question : category.questions) {
            const QVector<Link> links = answersByQuestion.value(question.id);
            question.answers.reserve(links.size());
            for (const Link &link : links) {
                Answer answer(link.answerId, &question);
                answer.setTrue(link.isTrue);
                answer.loadedRows = linksOfAnswer.value(link.answerId);
                question.loadedChildren += RowFingerprint('L').add(link.answerId).value();
                question.addAnswer(answer);
            }
            questions.add(question);
            for (Answer &answer : question.answers)
                answers.add(answer);
        }
    }
    questionsByCategory.clear();
    answersByQuestion.clear();
    linksOfAnswer.clear();

    const auto storeText = [](auto &element, qint64 langId, const RowReader &row) {
        appendText(element.texts, langId, row.text(2));
        element.loadedRows += RowFingerprint('T').add(langId).add(row.text(2)).value();
    };
    readTexts(db, BankTable::CategoryText, false, categories, storeText, progress, failure);
    readTexts(db, BankTable::QuestionText, false, questions, storeText, progress, failure);
    readTexts(
        db, BankTable::AnswerText, true, answers,
        [](Answer &answer, qint64 langId, const RowReader &row) {
            appendText(answer.texts, langId, row.text(2));
            appendText(answer.explanations, langId, row.text(3));
            answer.loadedRows += RowFingerprint('T').add(langId).add(row.text(2)).add(row.text(3)).value();
        },
        progress, failure);
    runRead(query, QStringLiteral("COMMIT"), failure);

    // The texts as the language-by-language reading aligns them: per saved language the first row.
    alignBank(bank.categories, bank.languages);
    for (Category &category : bank.categories) {
        for (Question &question : category.questions) {
            for (Answer &answer : question.answers)
                orderExplanations(answer.explanations, bank.languages);
        }
    }
    return failure;
}

} // namespace BankReader
