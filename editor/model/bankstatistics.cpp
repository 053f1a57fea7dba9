#include "editor/model/bankstatistics.h"

#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"
#include "common/core/csvfile.h"
#include "common/core/responsetables.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>

#include <algorithm>
#include <map>

namespace BankStatistics {

namespace {

// The results of a question asked in one language with one text.
struct Group
{
    qint64 questionId;
    qint64 langId;
    QString print;
};

// The conditions of the filter on the results r, each after an AND, with their values in order.
QString conditions(const Filter &filter, QVariantList &values)
{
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

bool run(QSqlQuery &query, const QString &statement, const QVariantList &values, QString &failure)
{
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        failure = query.lastError().text();
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        failure = query.lastError().text();
        return false;
    }
    return true;
}

QString field(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

bool read(const QSqlDatabase &db, const Filter &filter, qint64 langId, QList<Question> &questions,
          QString &failure)
{
    questions.clear();
    if (!ResponseTables::present(db))
        return true;
    QVariantList values;
    const QString where = conditions(filter, values);
    // The whole bank's figures come from the running totals; a filter counts the results themselves.
    const bool whole = where.isEmpty();
    QSqlQuery query(db);

    // The results of each question by the language and text it was asked in.
    struct Counted
    {
        Group group;
        int asked, right, timeUps;
        qint64 seconds;
    };
    QVector<Counted> counted;
    QSet<QPair<qint64, qint64>> asked; // question and language
    if (!run(query,
             whole ? QStringLiteral(
                         "SELECT question_id, lang_id, question_print, asked, answered_right, seconds, "
                         "time_ups FROM response_total")
                   : QStringLiteral("SELECT r.question_id, r.lang_id, r.question_print, COUNT(*), "
                                    "SUM(CASE WHEN r.outcome = '%1' THEN 1 ELSE 0 END), SUM(r.seconds), "
                                    "SUM(CASE WHEN r.outcome = '%2' THEN 1 ELSE 0 END) FROM response r "
                                    "WHERE 1 = 1%3 GROUP BY r.question_id, r.lang_id, r.question_print")
                         .arg(ResponseTables::right, ResponseTables::timeUp, where),
             values, failure))
        return false;
    while (query.next()) {
        const Group group{query.value(0).toLongLong(), query.value(1).toLongLong(),
                          query.value(2).toString()};
        asked.insert({group.questionId, group.langId});
        counted.append({group, query.value(3).toInt(), query.value(4).toInt(), query.value(6).toInt(),
                        query.value(5).toLongLong()});
    }
    if (counted.isEmpty())
        return true;

    // How often each wrong answer was ticked, with its text: wrong as it was when ticked.
    struct Pick
    {
        Group group;
        qint64 answerId;
        int times;
        QString text;
    };
    QVector<Pick> picks;
    QVariantList pickValues = values;
    pickValues << langId;
    const QString picked =
        whole ? QStringLiteral("response_pick")
              : QStringLiteral(
                    "(SELECT r.question_id, r.lang_id, r.question_print, ra.answer_id, COUNT(*) AS "
                    "times FROM response_answer ra JOIN response r ON r.response_id = ra.response_id "
                    "WHERE ra.is_True = 'false'%1 GROUP BY r.question_id, r.lang_id, "
                    "r.question_print, ra.answer_id)")
                    .arg(where);
    if (!run(query,
             QStringLiteral("SELECT g.question_id, g.lang_id, g.question_print, g.answer_id, g.times, "
                            "al.answer_text FROM %1 g LEFT JOIN answer_lang al ON al.answer_id = g.answer_id "
                            "AND al.lang_id = ?")
                 .arg(picked),
             pickValues, failure))
        return false;
    while (query.next())
        picks.append({{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toString()},
                      query.value(3).toLongLong(),
                      query.value(4).toInt(),
                      query.value(5).toString()});

    // The questions' texts now: the fingerprints of those asked, and what is shown. Read whole rather than
    // looked up by the results, which would take a pass over every result.
    QHash<QPair<qint64, qint64>, QString> prints;
    std::map<qint64, Question> byId;
    // Only the languages asked in, and the one shown.
    QSet<qint64> languages{langId};
    for (const QPair<qint64, qint64> &each : qAsConst(asked))
        languages.insert(each.second);
    QStringList languageIds;
    for (qint64 language : qAsConst(languages))
        languageIds << QString::number(language);
    if (!run(query,
             QStringLiteral("SELECT ql.question_id, ql.lang_id, ql.question_text, q.category_id FROM "
                            "question_lang ql JOIN question q ON q.question_id = ql.question_id "
                            "WHERE ql.lang_id IN (%1)")
                 .arg(languageIds.join(QLatin1Char(','))),
             {}, failure))
        return false;
    while (query.next()) {
        const QPair<qint64, qint64> key{query.value(0).toLongLong(), query.value(1).toLongLong()};
        if (asked.contains(key))
            prints.insert(key, ResponseTables::fingerprint(query.value(2).toString()));
        if (key.second == langId) {
            Question &question = byId[key.first];
            question.questionId = key.first;
            question.categoryId = query.value(3).toLongLong();
            question.text = query.value(2).toString();
        }
    }
    QHash<qint64, QString> categoryTexts;
    if (!run(query, QStringLiteral("SELECT category_id, category_text FROM category_lang WHERE lang_id = ?"),
             {langId}, failure))
        return false;
    while (query.next())
        categoryTexts.insert(query.value(0).toLongLong(), query.value(1).toString());

    // A result counts while its question's text in its language is the one asked.
    const auto counts = [&prints](const Group &group) {
        return prints.value({group.questionId, group.langId}) == group.print;
    };
    for (const Counted &each : qAsConst(counted)) {
        const auto found = byId.find(each.group.questionId);
        if (found == byId.end() || !counts(each.group))
            continue;
        found->second.asked += each.asked;
        found->second.right += each.right;
        found->second.timeUps += each.timeUps;
        found->second.seconds += each.seconds;
    }
    QHash<QPair<qint64, qint64>, Pick> byAnswer; // question and answer
    for (const Pick &pick : qAsConst(picks)) {
        if (!counts(pick.group))
            continue;
        Pick &sum = byAnswer[{pick.group.questionId, pick.answerId}];
        sum.answerId = pick.answerId;
        sum.times += pick.times;
        sum.text = pick.text;
    }
    for (auto sum = byAnswer.constBegin(); sum != byAnswer.constEnd(); ++sum) {
        const auto found = byId.find(sum.key().first);
        if (found == byId.end())
            continue;
        // The most often ticked; of equals, the first answer.
        Question &question = found->second;
        if (sum->times > question.mostChosenWrongTimes ||
            (sum->times == question.mostChosenWrongTimes && sum->answerId < question.mostChosenWrongId)) {
            question.mostChosenWrongTimes = sum->times;
            question.mostChosenWrongId = sum->answerId;
            question.mostChosenWrong = sum->text;
        }
    }
    for (auto &entry : byId) {
        if (entry.second.asked == 0)
            continue;
        entry.second.category = categoryTexts.value(entry.second.categoryId);
        questions.append(std::move(entry.second));
    }
    return true;
}

bool read(const QString &address, const Filter &filter, qint64 langId, QList<Question> &questions,
          QString &failure)
{
    const BankConnection::Scoped connection(BankAddress::fromText(address), QStringLiteral("statistics"));
    if (!connection.database().isOpen()) {
        failure = connection.database().lastError().text();
        return false;
    }
    if (langId == 0) {
        QSqlQuery first(connection.database());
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

QList<Learner> learners(const QSqlDatabase &db)
{
    QList<Learner> found;
    if (!ResponseTables::present(db))
        return found;
    QSqlQuery query(db);
    // The name given with the latest result.
    QString failure;
    if (!run(query,
             QStringLiteral("SELECT r.learner_id, r.learner FROM response r WHERE r.response_id = "
                            "(SELECT MAX(l.response_id) FROM response l WHERE l.learner_id = r.learner_id)"),
             {}, failure))
        return found;
    while (query.next())
        found.append({query.value(0).toString(), query.value(1).toString()});
    std::sort(found.begin(), found.end(), [](const Learner &a, const Learner &b) {
        return std::make_pair(a.name.isEmpty(), a.name.toLower() + a.id) <
               std::make_pair(b.name.isEmpty(), b.name.toLower() + b.id);
    });
    return found;
}

QByteArray csv(const QList<Question> &questions)
{
    QString out = QStringLiteral("question_id;category;question;asked;right;share_right;average_seconds;"
                                 "time_ups;most_chosen_wrong;its_share\n");
    for (const Question &question : questions) {
        out += QStringList{QString::number(question.questionId),
                           CsvFile::field(question.category),
                           CsvFile::field(question.text),
                           QString::number(question.asked),
                           QString::number(question.right),
                           field(question.shareRight(), 3),
                           field(question.averageSeconds(), 1),
                           QString::number(question.timeUps),
                           CsvFile::field(question.mostChosenWrong),
                           field(question.mostChosenWrongShare(), 3)}
                   .join(QLatin1Char(';'));
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

} // namespace BankStatistics
