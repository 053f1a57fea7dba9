#include "editor/model/bankstatistics.h"

#include "common/core/csvfile.h"
#include "common/core/responsetables.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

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

// The conditions of the filter on the results r, with their values in order.
QString conditions(const Filter &filter, QVariantList &values)
{
    QString where = QStringLiteral(" WHERE 1 = 1");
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
    QSqlQuery query(db);

    // The texts the results were given to: a group counts only while its question still has that text.
    QHash<QPair<qint64, qint64>, QString> prints;
    if (!run(query,
             QStringLiteral("SELECT question_id, lang_id, question_text FROM question_lang WHERE question_id "
                            "IN (SELECT DISTINCT question_id FROM response)"),
             {}, failure))
        return false;
    while (query.next())
        prints.insert({query.value(0).toLongLong(), query.value(1).toLongLong()},
                      ResponseTables::fingerprint(query.value(2).toString()));
    const auto counts = [&prints](const Group &group) {
        return prints.value({group.questionId, group.langId}) == group.print;
    };

    std::map<qint64, Question> byId;
    if (!run(query,
             QStringLiteral("SELECT r.question_id, r.lang_id, r.question_print, COUNT(*), "
                            "SUM(CASE WHEN r.outcome = '%1' THEN 1 ELSE 0 END), SUM(r.seconds), "
                            "SUM(CASE WHEN r.outcome = '%2' THEN 1 ELSE 0 END) FROM response r%3 "
                            "GROUP BY r.question_id, r.lang_id, r.question_print")
                 .arg(ResponseTables::right, ResponseTables::timeUp, where),
             values, failure))
        return false;
    while (query.next()) {
        const Group group{query.value(0).toLongLong(), query.value(1).toLongLong(),
                          query.value(2).toString()};
        if (!counts(group))
            continue;
        Question &question = byId[group.questionId];
        question.questionId = group.questionId;
        question.asked += query.value(3).toInt();
        question.right += query.value(4).toInt();
        question.seconds += query.value(5).toLongLong();
        question.timeUps += query.value(6).toInt();
    }

    // How often each wrong answer was ticked.
    QHash<qint64, QHash<qint64, int>> wrongPicks;
    if (!run(query,
             QStringLiteral("SELECT r.question_id, r.lang_id, r.question_print, ra.answer_id, COUNT(*) "
                            "FROM response r JOIN response_answer ra ON ra.response_id = r.response_id "
                            "JOIN question_answer qa ON qa.answer_id = ra.answer_id "
                            "AND qa.question_id = r.question_id%1 AND qa.is_True = 'false' "
                            "GROUP BY r.question_id, r.lang_id, r.question_print, ra.answer_id")
                 .arg(where),
             values, failure))
        return false;
    while (query.next()) {
        const Group group{query.value(0).toLongLong(), query.value(1).toLongLong(),
                          query.value(2).toString()};
        if (counts(group))
            wrongPicks[group.questionId][query.value(3).toLongLong()] += query.value(4).toInt();
    }

    // The texts shown, in the language asked for.
    if (!run(query,
             QStringLiteral("SELECT q.question_id, q.category_id, ql.question_text, cl.category_text "
                            "FROM question q "
                            "LEFT JOIN question_lang ql ON ql.question_id = q.question_id AND ql.lang_id = ? "
                            "LEFT JOIN category_lang cl ON cl.category_id = q.category_id AND cl.lang_id = ? "
                            "WHERE q.question_id IN (SELECT DISTINCT question_id FROM response)"),
             {langId, langId}, failure))
        return false;
    while (query.next()) {
        const auto found = byId.find(query.value(0).toLongLong());
        if (found == byId.end())
            continue;
        found->second.categoryId = query.value(1).toLongLong();
        found->second.text = query.value(2).toString();
        found->second.category = query.value(3).toString();
    }
    QHash<qint64, qint64> mostChosen; // question id -> answer id
    for (auto picks = wrongPicks.constBegin(); picks != wrongPicks.constEnd(); ++picks) {
        const auto found = byId.find(picks.key());
        if (found == byId.end())
            continue;
        // The most often ticked; of equals, the first answer.
        qint64 answerId = 0;
        for (auto pick = picks->constBegin(); pick != picks->constEnd(); ++pick) {
            if (pick.value() > found->second.mostChosenWrongTimes ||
                (pick.value() == found->second.mostChosenWrongTimes && pick.key() < answerId)) {
                found->second.mostChosenWrongTimes = pick.value();
                answerId = pick.key();
            }
        }
        mostChosen.insert(picks.key(), answerId);
    }
    if (!mostChosen.isEmpty()) {
        QHash<qint64, QString> answerTexts;
        if (!run(query,
                 QStringLiteral("SELECT al.answer_id, al.answer_text FROM answer_lang al "
                                "JOIN question_answer qa ON qa.answer_id = al.answer_id "
                                "WHERE al.lang_id = ? AND qa.is_True = 'false' AND qa.question_id IN "
                                "(SELECT DISTINCT question_id FROM response)"),
                 {langId}, failure))
            return false;
        while (query.next())
            answerTexts.insert(query.value(0).toLongLong(), query.value(1).toString());
        for (auto chosen = mostChosen.constBegin(); chosen != mostChosen.constEnd(); ++chosen)
            byId[chosen.key()].mostChosenWrong = answerTexts.value(chosen.value());
    }
    for (auto &entry : byId)
        questions.append(std::move(entry.second));
    return true;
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
