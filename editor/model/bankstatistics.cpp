// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankstatistics.h"

#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"
#include "common/core/csvfile.h"
#include "common/core/responsetables.h"
#include "common/core/rowreader.h"
#include "common/core/sqldialect.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>

#include <algorithm>
#include <array>

namespace BankStatistics {

namespace {

// A question's fingerprint as results keep it: 16 hex digits, or none.
struct Print
{
    // Stays all zeros when the results hold no fingerprint, so two missing prints compare equal.
    std::array<char, 16> digits{};

    // Only a text of exactly 16 bytes is taken over. Anything else, such as an empty field of size
    // 0, gives the blank print and not a partly filled one.
    static Print of(const RowReader::Text &text)
    {
        Print print;
        if (text.size == int(print.digits.size()))
            std::copy_n(text.data, text.size, print.digits.begin());
        return print;
    }
    bool operator==(const Print &other) const { return digits == other.digits; }
};

// A question asked in one language.
using Asked = QPair<qint64, qint64>;

// The reads of one statistics in one read transaction: results kept meanwhile count in every figure or
// in none. Ends after the statements read within it.
class OneRead
{
public:
    // Whether the begin worked is kept, since only then is there a transaction here to end. If it
    // failed, the reads still run, each seeing the bank as it is at that moment.
    explicit OneRead(const QSqlDatabase &db) : m_query(db)
    {
        m_begun = m_query.exec(SqlDialect::of(db).beginRead());
    }
    ~OneRead()
    {
        if (m_begun)
            m_query.exec(QStringLiteral("COMMIT"));
    }
    // A copy would send a second COMMIT for the same transaction.
    OneRead(const OneRead &) = delete;
    OneRead &operator=(const OneRead &) = delete;

private:
    QSqlQuery m_query;
    bool m_begun = false;
};

// The conditions of the filter on the results r, each after an AND, with their values in order.
QString conditions(const Filter &filter, QVariantList &values)
{
    // With both parts set this gives " AND r.answered_at >= ? AND r.learner_id = ?", so the query
    // must already have a condition before it and must call the response table r. Values are
    // appended in the order of their question marks; a new condition has to keep the two in step.
    QString where;
    if (filter.since.isValid()) {
        where += QStringLiteral(" AND r.answered_at >= ?");
        values << filter.since.toString(Qt::ISODate);
    }
    if (!filter.learnerId.isEmpty()) {
        where += QStringLiteral(" AND r.learner_id = ?");
        values << filter.learnerId;
    }
    return where;
}

} // namespace

// Works in steps: count results per question, language and print; collect the wrong answers
// ticked; read the texts of today and their prints; then add up only those counts whose print
// still matches. The counts come first because they decide which questions and languages the text
// query has to serve.
bool read(const QSqlDatabase &db, const Filter &filter, qint64 langId, QVector<Question> &questions,
          QString &failure)
{
    // Cleared before anything can return, so a bank without results gives an empty list. A failure
    // in a later read can leave the list half filled: only the return value tells whether it
    // counts.
    questions.clear();
    if (!ResponseTables::present(db))
        return true;
    // Declared ahead of every reader, so it is destroyed after them and the COMMIT comes when
    // their statements are gone.
    const OneRead oneRead(db);
    QVariantList values;
    const QString where = conditions(filter, values);
    // The whole bank's figures come from the running totals; a filter counts the results themselves.
    const bool whole = where.isEmpty();
    // Takes the message while the reader still exists, and returns false so that a failed read can
    // be left in one statement.
    const auto failed = [&failure](const RowReader &rows) {
        failure = rows.lastError().text();
        return false;
    };

    // The results of each question by the language and text it was asked in.
    struct Counted
    {
        // One question can have several of these: one for each language it was asked in and,
        // within a language, one for each wording it had when asked.
        Asked asked;
        Print print;
        int times, right, timeUps;
        qint64 seconds;
    };
    QVector<Counted> counted;
    // The print of the text each question asked has now in the language it was asked in; empty for
    // a question no longer there.
    QHash<Asked, Print> prints;
    {
        RowReader rows(
            db,
            whole ? QStringLiteral("SELECT question_id, lang_id, question_print, asked, "
                                   "answered_right, seconds, time_ups FROM response_total")
                  : QStringLiteral("SELECT r.question_id, r.lang_id, r.question_print, COUNT(*), "
                                   "SUM(CASE WHEN r.outcome = '%1' THEN 1 ELSE 0 END), SUM(r.seconds), "
                                   "SUM(CASE WHEN r.outcome = '%2' THEN 1 ELSE 0 END) FROM response r "
                                   "WHERE 1 = 1%3 GROUP BY r.question_id, r.lang_id, r.question_print")
                        .arg(ResponseTables::right, ResponseTables::timeUp, where),
            values);
        while (rows.next()) {
            const Asked asked{rows.integer(0), rows.integer(1)};
            // The blank print is a placeholder until the question's text is read below. A question
            // counted under two prints in one language is inserted twice here, which leaves one
            // key.
            prints.insert(asked, {});
            // Columns 5 and 6 are seconds and time-ups, while Counted holds time-ups first; hence
            // the swapped order.
            counted.append({asked, Print::of(rows.text(2)), int(rows.integer(3)), int(rows.integer(4)),
                            int(rows.integer(6)), rows.integer(5)});
        }
        // The loop also ends when a row cannot be fetched, so an error has to be told apart from
        // the last row before the counts are used.
        if (rows.failed())
            return failed(rows);
    }
    if (counted.isEmpty())
        return true;

    // How often each wrong answer was ticked, with its text: wrong as it was when ticked. The texts
    // side by side in one buffer.
    struct Pick
    {
        // The text is held as offset and size, not as a pointer, because the buffer may move each
        // time it grows.
        Asked asked;
        Print print;
        qint64 answerId;
        int times;
        int textAt, textSize;
    };
    QVector<Pick> picks;
    QByteArray pickTexts;
    {
        // Both sources offer the same five columns, so the query around them need not know which
        // one it reads.
        const QString picked =
            whole ? QStringLiteral("response_pick")
                  : QStringLiteral(
                        "(SELECT r.question_id, r.lang_id, r.question_print, ra.answer_id, COUNT(*) AS "
                        "times FROM response_answer ra JOIN response r ON r.response_id = ra.response_id "
                        "WHERE ra.is_True = 'false'%1 GROUP BY r.question_id, r.lang_id, "
                        "r.question_print, ra.answer_id)")
                        .arg(where);
        // The filter's question marks stand inside the subquery, ahead of the one for the
        // language, so langId must be bound last. The left join keeps a pick whose answer has no
        // text in that language: it still counts, with an empty text.
        RowReader rows(db,
                       QStringLiteral("SELECT g.question_id, g.lang_id, g.question_print, g.answer_id, "
                                      "g.times, al.answer_text FROM %1 g LEFT JOIN answer_lang al ON "
                                      "al.answer_id = g.answer_id AND al.lang_id = ?")
                           .arg(picked),
                       values + QVariantList{langId});
        while (rows.next()) {
            const RowReader::Text text = rows.text(5);
            // The offset is the buffer's size before the text is added: with 12 bytes in it, a
            // text of 5 gets offset 12 and size 5. Appending first would make it point past its
            // own text.
            picks.append({{rows.integer(0), rows.integer(1)},
                          Print::of(rows.text(2)),
                          rows.integer(3),
                          int(rows.integer(4)),
                          int(pickTexts.size()),
                          text.size});
            pickTexts.append(text.data, text.size);
        }
        if (rows.failed())
            return failed(rows);
    }

    // The questions' texts now: the prints of those asked, and what is shown. Read whole rather than
    // looked up by the results, which would take a pass over every result; only in the languages asked
    // in and the one shown.
    QHash<qint64, int> rowOf; // by question id
    {
        // Starts with the language shown, which need not be among those asked in.
        QSet<qint64> languages{langId};
        for (auto asked = prints.keyBegin(); asked != prints.keyEnd(); ++asked) {
            languages.insert(asked->second);
            // -1 marks a question that was asked but has no row in questions yet. It stays so when
            // the question has no text in the language shown, and its results are then left out.
            rowOf.insert(asked->first, -1);
        }
        questions.reserve(rowOf.size());
        QStringList languageIds;
        for (qint64 language : qAsConst(languages))
            languageIds << QString::number(language);
        RowReader rows(db,
                       QStringLiteral("SELECT ql.question_id, ql.lang_id, ql.question_text, q.category_id "
                                      "FROM question_lang ql JOIN question q ON q.question_id = "
                                      "ql.question_id WHERE ql.lang_id IN (%1)")
                           .arg(languageIds.join(QLatin1Char(','))));
        while (rows.next()) {
            const Asked key{rows.integer(0), rows.integer(1)};
            const auto print = prints.find(key);
            if (print != prints.end()) {
                // The fingerprint is a temporary that lives to the end of this statement;
                // Print::of copies its 16 digits before it goes.
                const RowReader::Text text = rows.text(2);
                *print = Print::of({ResponseTables::fingerprint(text.data, text.size).constData(), 16});
            }
            // Texts in other languages serve only for the print above; a question gets its row
            // from the language shown.
            if (key.second != langId)
                continue;
            // No entry means that no result names this question, so it is not listed.
            const auto row = rowOf.find(key.first);
            if (row == rowOf.end())
                continue;
            *row = int(questions.size());
            Question question;
            question.questionId = key.first;
            question.categoryId = rows.integer(3);
            question.text = rows.text(2).toString();
            questions.append(std::move(question));
        }
        if (rows.failed())
            return failed(rows);
    }
    {
        QHash<qint64, QString> categoryTexts;
        RowReader rows(db,
                       QStringLiteral("SELECT category_id, category_text FROM category_lang WHERE "
                                      "lang_id = ?"),
                       {langId});
        while (rows.next())
            categoryTexts.insert(rows.integer(0), rows.text(1).toString());
        if (rows.failed())
            return failed(rows);
        // A category without a name in this language leaves the text empty.
        for (Question &question : questions)
            question.category = categoryTexts.value(question.categoryId);
    }

    // A result counts while its question's text in its language is the one asked.
    const auto shownFor = [&](const Asked &asked, const Print &print) -> Question * {
        // Gives null for counts to be skipped. The pointer leads into questions, so nothing may be
        // added to or removed from that list until the sums below are done.
        const int row = rowOf.value(asked.first, -1);
        return row >= 0 && prints.value(asked) == print ? &questions[row] : nullptr;
    };
    for (const Counted &each : qAsConst(counted)) {
        if (Question *question = shownFor(each.asked, each.print)) {
            // Languages add up: asked 10 times in one and 4 times in another, both with their
            // present text, makes 14.
            question->asked += each.times;
            question->right += each.right;
            question->timeUps += each.timeUps;
            question->seconds += each.seconds;
        }
    }
    struct Sum
    {
        Question *question = nullptr;
        int times = 0;
        const Pick *pick = nullptr;
    };
    // Picks of one answer in several languages are joined before the comparison: 3 and 2 count as
    // 5 and beat another answer's 4.
    QHash<QPair<qint64, qint64>, Sum> byAnswer; // question and answer
    for (const Pick &pick : qAsConst(picks)) {
        if (Question *question = shownFor(pick.asked, pick.print)) {
            Sum &sum = byAnswer[{pick.asked.first, pick.answerId}];
            sum.question = question;
            sum.times += pick.times;
            // Whichever pick comes last will do: those of one answer all carry the same id and the
            // same text, the one in langId.
            sum.pick = &pick;
        }
    }
    for (const Sum &sum : qAsConst(byAnswer)) {
        // The most often ticked; of equals, the first answer.
        Question &question = *sum.question;
        // The hash gives the sums in no fixed order, so the tie must be settled by id. With
        // answers 7 and 5 ticked 3 times each, 5 wins whether it comes first or second.
        if (sum.times > question.mostChosenWrongTimes ||
            (sum.times == question.mostChosenWrongTimes && sum.pick->answerId < question.mostChosenWrongId)) {
            question.mostChosenWrongTimes = sum.times;
            question.mostChosenWrongId = sum.pick->answerId;
        }
    }
    // A second pass, so that only the winner's text is turned into a string and not that of each
    // leader on the way.
    for (const Sum &sum : qAsConst(byAnswer)) {
        if (sum.question->mostChosenWrongId == sum.pick->answerId)
            sum.question->mostChosenWrong =
                QString::fromUtf8(pickTexts.constData() + sum.pick->textAt, sum.pick->textSize);
    }
    // Questions whose results were all given for an earlier text end with 0. This moves the rows,
    // so it must follow the last use of the pointers in byAnswer and the row numbers in rowOf.
    questions.erase(std::remove_if(questions.begin(), questions.end(),
                                   [](const Question &question) { return question.asked == 0; }),
                    questions.end());
    // The text query has no ORDER BY, so the order promised to callers is made here.
    std::sort(questions.begin(), questions.end(),
              [](const Question &a, const Question &b) { return a.questionId < b.questionId; });
    return true;
}

bool read(const QString &address, const Filter &filter, qint64 langId, QVector<Question> &questions,
          QString &failure)
{
    // Stays in scope until the read has returned. The failures below leave questions as the caller
    // passed it.
    const BankConnection::Scoped connection(BankAddress::fromText(address), QStringLiteral("statistics"));
    if (!connection.database().isOpen()) {
        failure = connection.database().lastError().text();
        return false;
    }
    if (langId == 0) {
        QSqlQuery first(connection.database());
        // MIN gives one row even for an empty table, then with NULL, which turns into language 0.
        if (!first.exec(QStringLiteral("SELECT MIN(lang_id) FROM lang")) || !first.next()) {
            failure = first.lastError().text();
            return false;
        }
        langId = first.value(0).toLongLong();
    }
    return read(connection.database(), filter, langId, questions, failure);
}

QList<Learner> learners(const QString &address)
{
    const BankConnection::Scoped connection(BankAddress::fromText(address), QStringLiteral("learners"));
    return learners(connection.database());
}

// With ids a, c and f the recursion yields a, then the smallest id above a, which is c, then f,
// then NULL, which ends it and is left out of the list.
QList<Learner> learners(const QSqlDatabase &db)
{
    QList<Learner> found;
    if (!ResponseTables::present(db))
        return found;
    // Each learner id found by a step through the index from the one before, and the name given with
    // its latest result: a look-up per learner rather than a pass over every result.
    RowReader rows(db,
                   QStringLiteral("WITH RECURSIVE l(id) AS (SELECT MIN(learner_id) FROM response UNION ALL "
                                  "SELECT (SELECT MIN(r.learner_id) FROM response r WHERE r.learner_id > "
                                  "l.id) FROM l WHERE l.id IS NOT NULL) SELECT l.id, (SELECT r.learner "
                                  "FROM response r WHERE r.learner_id = l.id ORDER BY r.response_id DESC "
                                  "LIMIT 1) FROM l WHERE l.id IS NOT NULL"));
    while (rows.next())
        found.append({rows.text(0).toString(), rows.text(1).toString()});
    // False sorts before true, so learners without a name come last. The id at the end of the key
    // orders those with equal names: "Ben", "" and "anna" become "anna", "Ben", "".
    std::sort(found.begin(), found.end(), [](const Learner &a, const Learner &b) {
        return std::make_pair(a.name.isEmpty(), a.name.toLower() + a.id) <
               std::make_pair(b.name.isEmpty(), b.name.toLower() + b.id);
    });
    return found;
}

QByteArray csv(const QVector<Question> &questions)
{
    QByteArray out = "question_id;category;question;asked;right;share_right;average_seconds;time_ups;"
                     "most_chosen_wrong;its_share\n";
    // Writes the separator as well, so it cannot serve for the last column. The decimal sign is a
    // dot whatever the system's locale.
    const auto number = [&out](double value, int decimals) {
        out += QByteArray::number(value, 'f', decimals);
        out += ';';
    };
    // The fields must keep the order of the header. Texts go through appendField for quoting; the
    // numbers hold nothing to quote. 3 right of 8 is written as 0.375.
    for (const Question &question : questions) {
        out += QByteArray::number(question.questionId);
        out += ';';
        CsvFile::appendField(out, question.category.toUtf8());
        out += ';';
        CsvFile::appendField(out, question.text.toUtf8());
        out += ';';
        out += QByteArray::number(question.asked);
        out += ';';
        out += QByteArray::number(question.right);
        out += ';';
        number(question.shareRight(), 3);
        number(question.averageSeconds(), 1);
        out += QByteArray::number(question.timeUps);
        out += ';';
        CsvFile::appendField(out, question.mostChosenWrong.toUtf8());
        out += ';';
        out += QByteArray::number(question.mostChosenWrongShare(), 'f', 3);
        out += '\n';
    }
    return out;
}

} // namespace BankStatistics
