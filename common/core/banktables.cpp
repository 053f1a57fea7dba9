#include "common/core/banktables.h"

#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"

#include <QSqlError>
#include <QSqlQuery>

const QList<BankTableShape> &bankTables()
{
    static const QList<BankTableShape> tables{
        {QStringLiteral("lang"),
         {QStringLiteral("lang_id"), QStringLiteral("country_code")},
         QStringLiteral("lang_id"),
         QStringLiteral("lang_id")},
        {QStringLiteral("category"),
         {QStringLiteral("category_id")},
         QStringLiteral("category_id"),
         QStringLiteral("category_id")},
        {QStringLiteral("question"),
         {QStringLiteral("question_id"), QStringLiteral("category_id")},
         QStringLiteral("question_id"),
         QStringLiteral("question_id")},
        {QStringLiteral("answer"),
         {QStringLiteral("answer_id")},
         QStringLiteral("answer_id"),
         QStringLiteral("answer_id")},
        {QStringLiteral("question_answer"),
         {QStringLiteral("question_id"), QStringLiteral("answer_id"), QStringLiteral("is_True")},
         QString(),
         QStringLiteral("question_id, answer_id")},
        {QStringLiteral("answer_lang"),
         {QStringLiteral("answer_id"), QStringLiteral("lang_id"), QStringLiteral("answer_text"),
          QStringLiteral("explanation_text")},
         QString(),
         QStringLiteral("answer_id, lang_id")},
        {QStringLiteral("question_lang"),
         {QStringLiteral("question_id"), QStringLiteral("lang_id"), QStringLiteral("question_text")},
         QString(),
         QStringLiteral("question_id, lang_id")},
        {QStringLiteral("category_lang"),
         {QStringLiteral("category_id"), QStringLiteral("lang_id"), QStringLiteral("category_text")},
         QString(),
         QStringLiteral("category_id, lang_id")},
        {QStringLiteral("settings"),
         {QStringLiteral("current_country_code"), QStringLiteral("current_lang_id")},
         QString(),
         QStringLiteral("current_country_code, current_lang_id")},
        {QStringLiteral("quiz_settings_current_category_id"),
         {QStringLiteral("current_category_id")},
         QString(),
         QStringLiteral("current_category_id")},
        {QStringLiteral("quiz_settings"),
         {QStringLiteral("question_number"), QStringLiteral("time_per_question")},
         QString(),
         QStringLiteral("question_number, time_per_question")},
    };
    return tables;
}

bool holdsBankTables(const QSqlDatabase &db, const QLoggingCategory &log, QString &failure)
{
    QSqlQuery query(db);
    // A file that is no database fails already here; the bind below would only say the count is wrong.
    const bool prepared = query.prepare(SqlDialect::of(db).tableExists());
    query.addBindValue(QStringLiteral("question"));
    if (!prepared || !query.exec()) {
        logSqlFailure(log, query.lastQuery(), query.lastError());
        failure = query.lastError().text();
        return false;
    }
    return query.next();
}
