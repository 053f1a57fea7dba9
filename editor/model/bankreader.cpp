// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankreader.h"

#include "common/core/banktables.h"
#include "editor/model/rowfingerprint.h"

#include "common/core/rowreader.h"
#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "editor/model/editorlog.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace BankReader {

namespace {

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

// Reads every row of one statement, each counted in the progress; a failure is logged and the first
// one kept in failure.
template <class Use>
void readRows(const QSqlDatabase &db, const QString &statement, WorkProgress &progress, QString &failure,
              Use use)
{
    // Counted in batches: the count is shared with the thread that shows it.
    const int batch = 4096;
    int uncounted = 0;
    RowReader rows(db, statement);
    while (rows.next()) {
        use(rows);
        if (++uncounted == batch) {
            progress.advance(batch);
            uncounted = 0;
        }
    }
    progress.advance(uncounted);
    if (rows.failed()) {
        logSqlFailure(editorSqlLog(), statement, rows.lastError());
        if (failure.isEmpty())
            failure = rows.lastError().text();
    }
}

// Whether a stored truth value means right, as the quiz reads it: anything but empty, "0" and "false".
bool isRight(const RowReader::Text &value)
{
    if (value.isNull() || value.size == 0)
        return false;
    if (value.size == 1)
        return value.data[0] != '0';
    return !(value.size == 5 && qstrnicmp(value.data, "false", 5) == 0);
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
        counts.append(SqlDialect::of(db).estimatedRows(bankTable(table).name));
    QSqlQuery query(db);
    runRead(query, QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + ")), failure);
    return query.next() ? query.value(0).toLongLong() : 0;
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

// The questions of each category, or the answers of each question, in the order the per-element reads
// would give them: grouped by their owner's id, the rows of one owner in the order they were read.
class ChildRows
{
public:
    struct Row
    {
        qint64 ownerId;
        qint64 id;
        quint64 loadedRows; // an answer's link row's fingerprint
        bool isTrue;
    };
    using Range = std::pair<std::vector<Row>::const_iterator, std::vector<Row>::const_iterator>;

    void add(const Row &row) { m_rows.push_back(row); }
    size_t size() const { return m_rows.size(); }
    void group()
    {
        if (!std::is_sorted(m_rows.begin(), m_rows.end(), byOwner))
            std::stable_sort(m_rows.begin(), m_rows.end(), byOwner);
    }
    // The rows of one owner; owners asked for in the order of their ids are found without a search.
    Range of(qint64 ownerId)
    {
        auto first = m_rows.cbegin() + qsizetype(m_next);
        if (first == m_rows.cend() || first->ownerId != ownerId)
            first = std::lower_bound(m_rows.cbegin(), m_rows.cend(), Row{ownerId, 0, 0, false}, byOwner);
        auto end = first;
        while (end != m_rows.cend() && end->ownerId == ownerId)
            ++end;
        m_next = size_t(end - m_rows.cbegin());
        return {first, end};
    }
    void clear() { m_rows = {}; }

private:
    static bool byOwner(const Row &a, const Row &b) { return a.ownerId < b.ownerId; }

    std::vector<Row> m_rows;
    size_t m_next = 0; // where the next owner's rows are looked for first
};

// The texts of one element as they are read; an answer's explanations come with its texts.
struct PendingTexts
{
    LanguageTexts::Builder texts;
    LanguageTexts::Builder explanations;
};

// Where the rows of one text table go: the texts of the element with the row's id. An answer id that
// two questions share gives its texts to both. The ids are kept sorted, not hashed: a text table's rows
// come mostly in the order of their elements' ids, so most lookups are the next id in line.
template <class Element> class TextTargets
{
public:
    explicit TextTargets(const QList<languageType> &languages) : m_languages(languages)
    {
        for (const languageType &language : languages) {
            if (language.state != New)
                m_langIds.append(language.id);
        }
    }
    void reserve(size_t count) { m_targets.reserve(count); }
    void add(Element &element) { m_targets.push_back({element.id, &element, false, false}); }
    // Sorts the ids once every element is added: the first of equal ids (in the order added) gets the
    // rows, the others a copy.
    void sort()
    {
        const auto byId = [](const Target &a, const Target &b) { return a.id < b.id; };
        if (!std::is_sorted(m_targets.begin(), m_targets.end(), byId))
            std::stable_sort(m_targets.begin(), m_targets.end(), byId);
        for (size_t i = 1; i < m_targets.size(); ++i)
            m_targets[i].shares = m_targets[i].id == m_targets[i - 1].id;
    }
    template <class Use> void forEachGroupOfEqualIds(Use use)
    {
        for (size_t first = 0; first < m_targets.size();) {
            size_t end = first + 1;
            while (end < m_targets.size() && m_targets[end].shares)
                ++end;
            if (end - first > 1)
                use(m_targets.begin() + qsizetype(first), m_targets.begin() + qsizetype(end));
            first = end;
        }
    }

    // Reads one text table into the texts of its elements, in table order: a scan in table order gives
    // each element's rows of each language in the order the per-element reads would.
    void read(const QSqlDatabase &db, BankTable table, WorkProgress &progress, QString &failure)
    {
        const BankTableShape &shape = bankTable(table);
        Target *target = nullptr;
        PendingTexts pending;
        readRows(db,
                 QStringLiteral("SELECT %1, lang_id, %2%3 FROM %4")
                     .arg(shape.columns.at(0), shape.columns.at(2),
                          hasExplanations ? QStringLiteral(", explanation_text") : QString(), shape.name),
                 progress, failure, [&](const RowReader &row) {
                     const qint64 id = row.integer(0);
                     if (!target || id != target->id) {
                         moveTexts(pending, target);
                         target = find(id);
                     }
                     if (target)
                         store(*target->element, pending, row);
                 });
        moveTexts(pending, target);
        finish();
    }

private:
    struct Target
    {
        qint64 id;
        Element *element;
        bool shares;  // its id is the one before's: it gets a copy of that one's texts
        bool aligned; // its texts came in the languages of the bank, one each, in order
    };
    static constexpr bool hasExplanations = std::is_same_v<Element, Answer>;

    Target *find(qint64 id)
    {
        auto found = m_targets.begin() + qsizetype(m_next);
        if (found == m_targets.end() || found->id != id) {
            found = std::lower_bound(m_targets.begin(), m_targets.end(), id,
                                     [](const Target &target, qint64 key) { return target.id < key; });
            if (found == m_targets.end() || found->id != id)
                return nullptr;
        }
        m_next = size_t(found - m_targets.begin()) + 1;
        while (m_next < m_targets.size() && m_targets[m_next].shares)
            ++m_next;
        return &*found;
    }

    static void store(Element &element, PendingTexts &pending, const RowReader &row)
    {
        const qint64 langId = row.integer(1);
        const RowReader::Text text = row.text(2);
        pending.texts.add(langId, text.data, text.size, Unchanged);
        RowFingerprint fingerprint('T');
        fingerprint.add(langId).add(text);
        if constexpr (hasExplanations) {
            const RowReader::Text explanation = row.text(3);
            pending.explanations.add(langId, explanation.data, explanation.size, Unchanged);
            fingerprint.add(explanation);
        }
        element.loadedRows += fingerprint.value();
    }

    // Gives the element its texts read so far. An element whose rows all came together, one per
    // language in the bank's order, is aligned already; any other gets aligned at the end.
    void moveTexts(PendingTexts &pending, Target *target)
    {
        if (!target)
            return;
        target->aligned = target->element->texts.isEmpty() && pending.texts.holdsExactly(m_langIds);
        pending.texts.moveTo(target->element->texts);
        if constexpr (hasExplanations)
            pending.explanations.moveTo(target->element->explanations);
    }

    // The texts as the language-by-language reading aligns them: per saved language the first row.
    void finish() const
    {
        for (const Target &target : m_targets) {
            if (target.aligned || target.shares)
                continue;
            Element &element = *target.element;
            element.texts = alignTexts(element.texts, m_languages);
            if constexpr (hasExplanations)
                orderExplanations(element.explanations, m_languages);
        }
        for (size_t i = 1; i < m_targets.size(); ++i) {
            if (!m_targets[i].shares)
                continue;
            const Element &first = *m_targets[i - 1].element;
            Element &other = *m_targets[i].element;
            other.texts = first.texts;
            other.loadedRows = first.loadedRows;
            if constexpr (hasExplanations)
                other.explanations = first.explanations;
        }
    }

    const QList<languageType> &m_languages;
    QVector<qint64> m_langIds; // the saved languages' ids, in order
    std::vector<Target> m_targets;
    size_t m_next = 0; // where the next lookup looks first
};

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
        if (!present.contains(bankTable(table).name))
            missing.append(bankTable(table).name);
    }
    if (missing.isEmpty())
        return QString();
    return QCoreApplication::translate("BankReader",
                                       "%1 is not a question database: the tables %2 are missing.")
        .arg(db.databaseName(), missing.join(QStringLiteral(", ")));
}

QString read(const QSqlDatabase &db, UserDataBase &bank, WorkProgress &progress)
{
    QString failure;
    // One read transaction: no other program's write can come between the tables.
    QSqlQuery query(db);
    runRead(query, SqlDialect::of(db).beginRead(), failure);
    progress.startStep(progress.step(), rowCount(db, failure));

    readRows(db, QStringLiteral("SELECT lang_id, country_code FROM lang ORDER BY lang_id"), progress, failure,
             [&](const RowReader &row) {
                 languageType language(row.integer(0), row.text(1).toString());
                 language.loadedRows = RowFingerprint('G').add(row.text(1)).value();
                 bank.languages.append(language);
             });

    readRows(db, QStringLiteral("SELECT category_id FROM category ORDER BY category_id"), progress, failure,
             [&](const RowReader &row) {
                 Category category(row.integer(0));
                 category.loadedRows = RowFingerprint('C').value();
                 bank.categories.append(category);
             });

    ChildRows questionRows;
    readRows(db,
             QStringLiteral("SELECT question_id, category_id FROM question") +
                 perElementOrder(db, QStringLiteral("question"), QStringLiteral("category_id"), failure),
             progress, failure, [&](const RowReader &row) {
                 questionRows.add({row.integer(1), row.integer(0), 0, false});
             });
    questionRows.group();
    ChildRows answerRows;
    readRows(
        db,
        QStringLiteral("SELECT question_id, answer_id, is_True FROM question_answer") +
            perElementOrder(db, QStringLiteral("question_answer"), QStringLiteral("question_id"), failure),
        progress, failure, [&](const RowReader &row) {
            answerRows.add({row.integer(0), row.integer(1),
                            RowFingerprint('A').add(row.integer(0)).add(row.text(2)).value(),
                            isRight(row.text(2))});
        });
    answerRows.group();

    // Every category is in place before questions point at it, every question before its answers.
    TextTargets<Category> categories(bank.languages);
    TextTargets<Question> questions(bank.languages);
    TextTargets<Answer> answers(bank.languages);
    categories.reserve(size_t(bank.categories.size()));
    questions.reserve(questionRows.size());
    answers.reserve(answerRows.size());
    for (Category &category : bank.categories) {
        const auto [first, end] = questionRows.of(category.id);
        category.questions.reserve(int(end - first));
        for (auto row = first; row != end; ++row) {
            Question question(row->id, &category);
            question.loadedRows = RowFingerprint('Q').add(category.id).value();
            category.loadedChildren += RowFingerprint('N').add(row->id).value();
            category.addQuestion(question);
        }
        categories.add(category);
    }
    for (Category &category : bank.categories) {
        for (Question &question : category.questions) {
            const auto [first, end] = answerRows.of(question.id);
            question.answers.reserve(int(end - first));
            for (auto row = first; row != end; ++row) {
                Answer answer(row->id, &question);
                answer.setTrue(row->isTrue);
                answer.loadedRows = row->loadedRows;
                question.loadedChildren += RowFingerprint('L').add(row->id).value();
                question.addAnswer(answer);
            }
            questions.add(question);
            for (Answer &answer : question.answers)
                answers.add(answer);
        }
    }
    questionRows.clear();
    answerRows.clear();
    categories.sort();
    questions.sort();
    answers.sort();
    // An answer in several questions was loaded with the links of all of them.
    answers.forEachGroupOfEqualIds([](auto first, auto end) {
        quint64 links = 0;
        for (auto target = first; target != end; ++target)
            links += target->element->loadedRows;
        first->element->loadedRows = links;
    });

    categories.read(db, BankTable::CategoryText, progress, failure);
    questions.read(db, BankTable::QuestionText, progress, failure);
    answers.read(db, BankTable::AnswerText, progress, failure);
    runRead(query, QStringLiteral("COMMIT"), failure);
    return failure;
}

} // namespace BankReader
