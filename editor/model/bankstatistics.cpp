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
    QSqlQuery query(db);

    // The texts the results were given to: a group counts only while its question still has that text.
    QHash<QPair<qint64, qint64>, QString> prints;
    if (!run(query,
             QStringLiteral("SELECT question_id, lang_id, question_text FROM question_lang WHERE "
                            "(question_id, lang_id) IN (SELECT DISTINCT question_id, lang_id FROM response)"),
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
                            "SUM(CASE WHEN r.outcome = '%2' THEN 1 ELSE 0 END) FROM response r WHERE 1 = 1%3 "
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

    // How often each wrong answer was ticked, with its text: wrong as it was when ticked.
    struct Pick
    {
        qint64 answerId = 0;
        int times = 0;
        QString text;
    };
    QHash<qint64, QHash<qint64, Pick>> wrongPicks;
    QVariantList pickValues = values;
    pickValues << langId;
    if (!run(query,
             QStringLiteral(
                 "SELECT g.question_id, g.lang_id, g.question_print, g.answer_id, g.times, "
                 "al.answer_text FROM (SELECT r.question_id, r.lang_id, r.question_print, "
                 "ra.answer_id, COUNT(*) AS times FROM response_answer ra JOIN response r ON "
                 "r.response_id = ra.response_id WHERE ra.is_True = 'false'%1 GROUP BY "
                 "r.question_id, r.lang_id, r.question_print, ra.answer_id) g LEFT JOIN answer_lang "
                 "al ON al.answer_id = g.answer_id AND al.lang_id = ?")
                 .arg(where),
             pickValues, failure))
        return false;
    while (query.next()) {
        const Group group{query.value(0).toLongLong(), query.value(1).toLongLong(),
                          query.value(2).toString()};
        if (!counts(group))
            continue;
        Pick &pick = wrongPicks[group.questionId][query.value(3).toLongLong()];
        pick.answerId = query.value(3).toLongLong();
        pick.times += query.value(4).toInt();
        pick.text = query.value(5).toString();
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
    for (auto picks = wrongPicks.constBegin(); picks != wrongPicks.constEnd(); ++picks) {
        const auto found = byId.find(picks.key());
        if (found == byId.end())
            continue;
        // The most often ticked; of equals, the first answer.
        const Pick *most = nullptr;
        for (const Pick &pick : picks.value()) {
            if (!most || pick.times > most->times ||
                (pick.times == most->times && pick.answerId < most->answerId))
                most = &pick;
        }
        found->second.mostChosenWrong = most->text;
        found->second.mostChosenWrongTimes = most->times;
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
