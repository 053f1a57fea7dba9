// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/databaselumoraapp.h"

#include "common/core/rowreader.h"
#include "common/core/sqlfailure.h"
#include "quiz/core/localquizsettings.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizlog.h"

#include <QDebug>
#include <QHash>
#include <QSet>

namespace {

// Stands in for a text column that came back NULL, which the LEFT JOIN in getQuestionEntries()
// gives for a question without a text in the current language. Callers of QuestionEntries::next()
// thus need not tell a missing text from one stored as empty.
QString textOrEmpty(const RowReader::Text &text)
{
    return text.isNull() ? QStringLiteral("") : text.toString();
}

// A question without any answer is never asked: it would count as answered right with nothing ticked.
// A lookup along the links' primary key per question; "IN (SELECT ...)" would copy every link first.
const QString askable =
    QStringLiteral("EXISTS (SELECT 1 FROM question_answer qa WHERE qa.question_id = question.question_id)");

// is_True holds these two texts, never numbers: the selects compare against them.
QString truthText(bool isTrue)
{
    // setQuestionAnswer() stores what this returns, and answerIds() and answerTexts() look for the
    // same, so another spelling would leave the links already in a bank matching neither the right
    // nor the wrong answers.
    return isTrue ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Whether m_local is set decides, in each settings method and in currentLanguage(), between this
// machine's settings and the bank's tables. It is set here alone, and only for an open connection
// to a server; otherwise it stays null and the settings go through m_statements.
DatabaseLumoraApp::DatabaseLumoraApp(QObject *parent)
    : QObject(parent), m_statements(QuizBankAddress::current())
{
    if (!m_statements.database().isOpen())
        qDebug() << "DB Verbingung könnte nicht geöffnet werden!";
    else if (QuizBankAddress::current().isServer())
        m_local = std::make_unique<LocalQuizSettings>(
            m_statements.readText(QStringLiteral("SELECT current_country_code FROM settings")),
            m_statements.readId(QStringLiteral("SELECT current_lang_id FROM settings")));
}

// Defined here and not in the header, because the unique_ptr to LocalQuizSettings needs the
// complete class to delete it, and the header only declares its name.
DatabaseLumoraApp::~DatabaseLumoraApp() = default;

void DatabaseLumoraApp::beginWrites()
{
    m_statements.beginWrites();
}

// Ends both halves of the writes: the bank's transaction and the failures m_local has gathered. A
// failure of the local settings does not undo the bank's writes, so a message can come back
// although the transaction was committed.
QString DatabaseLumoraApp::finishWrites()
{
    // This machine's own settings were written to its settings file as they came.
    const QString localFailure = m_local ? m_local->takeFailure() : QString();
    // The remembered ids belong to the transaction that ends here. After a rollback the ids handed
    // out are free again, and the next newId() has to read the table anew.
    m_freeIds.forget();
    const QString failure = m_statements.finishWrites();
    // The bank's failure comes first; the local one is returned only when the bank had none.
    return failure.isEmpty() ? localFailure : failure;
}

// Undoes the bank's writes only: what m_local wrote to this machine's settings file is no part of
// the transaction.
void DatabaseLumoraApp::abandonWrites()
{
    m_freeIds.forget();
    m_statements.abandonWrites();
}

// Gives the lowest unused id, filling gaps before going past the end. With 1, 2 and 4 in the
// table, one transaction gets 3, then 5, then 6. Within a transaction the table's ids are read
// once and the search goes on from there; outside one, each call reads them again, so the row
// should be inserted before the next id is asked for.
qint64 DatabaseLumoraApp::newId(FreeIds::Table table)
{
    return m_freeIds.next(table, m_statements.writing(), [this, table] {
        switch (table) {
        case FreeIds::Table::Category:
            return getAllCategoryIds();
        case FreeIds::Table::Question:
            return getAllQuestionIds();
        case FreeIds::Table::Answer:
            break;
        }
        // Answers arrive here by the break above. A Table value added without a case of its own
        // would get the answers' ids too.
        return getAllAnswerIds();
    });
}

// Settings

QString DatabaseLumoraApp::currentLanguage() const
{
    // Goes straight into the statement's text after "lang_id = ", either as a number such as 2 or
    // as a subquery. Neither form holds a placeholder, so the bound values of the calling
    // statement are the same in both cases.
    return m_local ? QString::number(m_local->langId())
                   : QStringLiteral("(SELECT current_lang_id FROM settings)");
}

QString DatabaseLumoraApp::getCurrentCountryCode() const
{
    if (m_local)
        return m_local->countryCode();
    return m_statements.readText(QStringLiteral("SELECT current_country_code FROM settings"));
}

void DatabaseLumoraApp::setCurrentCountryCode(const QString &countryCode)
{
    // Returning here keeps the bank's shared settings row untouched by one machine's choice.
    if (m_local)
        return m_local->setCountryCode(countryCode);
    m_statements.run(QStringLiteral("UPDATE settings SET current_country_code = ?"), {countryCode});
}

qint64 DatabaseLumoraApp::getCurrentLangId() const
{
    if (m_local)
        return m_local->langId();
    return m_statements.readId(QStringLiteral("SELECT current_lang_id FROM settings"));
}

void DatabaseLumoraApp::setCurrentLangId(qint64 langId)
{
    if (m_local)
        return m_local->setLangId(langId);
    m_statements.run(QStringLiteral("UPDATE settings SET current_lang_id = ?"), {langId});
}

// A file made by the editor has no quiz_settings row; without one the user's settings would be dropped.
// The new row holds 0 and 0, which is what reading the missing row gave.
void DatabaseLumoraApp::ensureQuizSettingsRow()
{
    // Check and insert are one statement: with a row present the SELECT yields nothing and nothing
    // is added, so the setters can call this before each update.
    m_statements.run(QStringLiteral("INSERT INTO quiz_settings( question_number, time_per_question ) "
                                    "SELECT 0, 0 WHERE NOT EXISTS (SELECT 1 FROM quiz_settings)"));
}

int DatabaseLumoraApp::getNumberOfQuestions() const
{
    if (m_local)
        return m_local->numberOfQuestions();
    return m_statements.readInt(QStringLiteral("SELECT question_number FROM quiz_settings"));
}

void DatabaseLumoraApp::setNumberOfQuestions(int number)
{
    if (m_local)
        return m_local->setNumberOfQuestions(number);
    // Has to come before the UPDATE, which on an empty table changes no row and reports no error.
    // The time per question is then 0 until it is set as well.
    ensureQuizSettingsRow();
    m_statements.run(QStringLiteral("UPDATE quiz_settings SET question_number = ?"), {number});
}

int DatabaseLumoraApp::getTimePerQuestion() const
{
    if (m_local)
        return m_local->timePerQuestion();
    return m_statements.readInt(QStringLiteral("SELECT time_per_question FROM quiz_settings"));
}

void DatabaseLumoraApp::setTimePerQuestion(int seconds)
{
    if (m_local)
        return m_local->setTimePerQuestion(seconds);
    ensureQuizSettingsRow();
    m_statements.run(QStringLiteral("UPDATE quiz_settings SET time_per_question = ?"), {seconds});
}

QList<qint64> DatabaseLumoraApp::getCurrentCategoryIds() const
{
    if (m_local)
        return m_local->categoryIds();
    return m_statements.readIds(
        QStringLiteral("SELECT current_category_id FROM quiz_settings_current_category_id ORDER BY rowid"));
}

void DatabaseLumoraApp::setCurrentCategoryIds(const QList<qint64> &categoryIds)
{
    if (m_local)
        return m_local->setCategoryIds(categoryIds);
    // The new selection replaces the old one whole, and an empty list leaves none. Between
    // beginWrites() and finishWrites() a failed insert also brings the old selection back.
    m_statements.run(QStringLiteral("DELETE FROM quiz_settings_current_category_id"));
    for (qint64 categoryId : categoryIds) {
        m_statements.run(QStringLiteral("INSERT INTO quiz_settings_current_category_id VALUES( ? )"),
                         {categoryId});
    }
}

// Categories

QList<qint64> DatabaseLumoraApp::getAllCategoryIds() const
{
    // The ascending order is more than looks: newId() finds gaps by walking this list once from
    // the front, and an unsorted one could make it hand out an id in use.
    return m_statements.readIds(
        QStringLiteral("SELECT category_id    FROM category    ORDER BY category_id ASC"));
}

QList<QPair<qint64, QString>> DatabaseLumoraApp::getCategoryNames() const
{
    // The language is tested in the join and not in a WHERE, so a category without a name in that
    // language still appears, with an empty name.
    QSqlQuery &query = m_statements.run(
        QStringLiteral("SELECT c.category_id, cl.category_text FROM category c "
                       "LEFT JOIN category_lang cl ON cl.category_id = c.category_id AND cl.lang_id = ") +
        currentLanguage() + QStringLiteral(" ORDER BY c.category_id ASC"));
    QList<QPair<qint64, QString>> names;
    while (query.next())
        names.append({query.value(0).toLongLong(), QuizStatements::textOrEmpty(query.value(1))});
    // next() returns false at the end of the rows and on a failed read alike; this check tells the
    // two apart.
    m_statements.checkRead(query);
    query.finish();
    return names;
}

QString DatabaseLumoraApp::getCategoryNameAt(qint64 categoryId) const
{
    return m_statements.readText(
        QStringLiteral("SELECT category_text FROM category_lang WHERE category_id = ? AND lang_id = ") +
            currentLanguage(),
        {categoryId});
}

QStringList DatabaseLumoraApp::getCategoryNamesAt(qint64 categoryId) const
{
    // One entry per stored language, without gaps: names in languages 1 and 3 come at positions 0
    // and 1, so a position does not tell the language.
    return m_statements.readTexts(
        QStringLiteral("SELECT category_text FROM category_lang WHERE category_id = ? ORDER BY lang_id ASC"),
        {categoryId});
}

qint64 DatabaseLumoraApp::getCategoryIdForQuestionId(qint64 questionId) const
{
    return m_statements.readId(QStringLiteral("SELECT category_id FROM question WHERE question_id = ?"),
                               {questionId});
}

QString DatabaseLumoraApp::getCategoryNameForQuestionId(qint64 questionId) const
{
    // An unknown question gives category id 0, which newId() never hands out, so the name then
    // comes back empty.
    return getCategoryNameAt(getCategoryIdForQuestionId(questionId));
}

// The id is returned whether or not the insert worked; in a transaction the failure shows in
// finishWrites(). The category has no name until setCategoryText() adds one for a language.
qint64 DatabaseLumoraApp::addCategory()
{
    const qint64 categoryId = newId(FreeIds::Table::Category);
    m_statements.insert(QStringLiteral("INSERT INTO category( category_id ) VALUES( ? )"), {categoryId});
    return categoryId;
}

void DatabaseLumoraApp::setCategoryText(qint64 langId, qint64 categoryId, const QByteArray &text)
{
    // Adds a row and never changes one, so a text that is to be replaced has to be deleted first.
    m_statements.insert(
        QStringLiteral("INSERT INTO category_lang( category_id, lang_id, category_text ) VALUES( ?, ?, ? )"),
        {categoryId, langId, text});
}

void DatabaseLumoraApp::deleteCategory(qint64 categoryId)
{
    // A deletion can open a gap below the id the search has reached, and the search never goes
    // back. Forgetting makes the next newId() read the table again and find it.
    m_freeIds.forget();
    // The category's questions are not touched and keep its id, which a later addCategory() may
    // hand out again; categoryHasQuestions() tells whether there are any.
    m_statements.run(QStringLiteral("DELETE FROM category WHERE category_id = ?"), {categoryId});
    // Names left behind would turn up under the next category that gets this id.
    m_statements.run(QStringLiteral("DELETE FROM category_lang WHERE category_id = ?"), {categoryId});
}

// Questions

QList<qint64> DatabaseLumoraApp::getAllQuestionIds() const
{
    return m_statements.readIds(
        QStringLiteral("SELECT question_id    FROM question    ORDER BY question_id ASC"));
}

// Sorts one pass over the questions into a list per wanted category, then joins the lists in the
// order asked. With questions 1 in category 1, and 2 and 4 in category 3, asking for 3, 1, 3 gives
// 2, 4, 1.
QList<qint64> DatabaseLumoraApp::getQuestionIdsToCategoryIds(const QList<qint64> &categoryIds) const
{
    // The table has no index on category_id: every per-category read would scan it whole.
    QHash<qint64, QList<qint64>> byCategory;
    // The keys are entered before reading, so that rows of other categories find no list and are
    // passed over.
    for (qint64 categoryId : categoryIds)
        byCategory.insert(categoryId, {});
    RowReader rows(m_statements.database(),
                   QStringLiteral("SELECT question_id, category_id FROM question ORDER BY question_id ASC"));
    while (rows.next()) {
        const auto found = byCategory.find(rows.integer(1));
        if (found != byCategory.end())
            found->append(rows.integer(0));
    }
    m_statements.checkRead(rows);
    QList<qint64> questionIds;
    for (qint64 categoryId : categoryIds)
        questionIds += byCategory.take(categoryId); // a category asked for again adds nothing
    return questionIds;
}

DatabaseLumoraApp::QuestionEntries DatabaseLumoraApp::getQuestionEntries() const
{
    QuestionEntries entries;
    entries.totalCount = m_statements.readInt(QStringLiteral("SELECT count(*) FROM question"));
    // A query of its own: it stays open between the pieces while other statements run. In id order the
    // rows come as the table is stored, so the first ones come at once, without a sort of all of them.
    const QString statement =
        QStringLiteral("SELECT q.question_id, q.category_id, ql.question_text FROM question q "
                       "LEFT JOIN question_lang ql ON ql.question_id = q.question_id AND "
                       "ql.lang_id = ") +
        currentLanguage() + QStringLiteral(" ORDER BY q.question_id");
    // The entries keep a plain pointer to this object for their read checks, so they must not be
    // used after it is gone.
    entries.database = this;
    entries.rows = std::make_unique<RowReader>(m_statements.database(), statement);
    if (entries.rows->failed()) {
        logSqlFailure(quizSqlLog(), statement, entries.rows->lastError());
        m_statements.checkRead(*entries.rows);
    }
    return entries;
}

// A piece shorter than count means the rows have ended or the read failed; it is then checked and
// the reader closed. With 200 questions and pieces of 100, the third call finds nothing, closes
// the reader and returns the empty list. count must be above 0, or an empty list would not mean
// the end.
QList<DatabaseLumoraApp::QuestionEntry> DatabaseLumoraApp::QuestionEntries::next(int count)
{
    QList<QuestionEntry> entries;
    if (!rows)
        return entries;
    while (entries.size() < count && rows->next())
        entries.append({rows->integer(0), rows->integer(1), textOrEmpty(rows->text(2))});
    if (entries.size() < count) {
        database->m_statements.checkRead(*rows);
        rows.reset();
    }
    return entries;
}

bool DatabaseLumoraApp::anyQuestionIn(const QList<qint64> &categoryIds) const
{
    const QSet<qint64> wanted(categoryIds.begin(), categoryIds.end());
    // The condition refers to question.question_id, so the outer table has to stay without an
    // alias.
    QSqlQuery &query = m_statements.run(QStringLiteral("SELECT category_id FROM question WHERE ") + askable);
    bool found = false;
    while (!found && query.next())
        found = wanted.contains(query.value(0).toLongLong());
    m_statements.checkRead(query);
    // The loop may have stopped at the first match with rows still unread; this ends the read.
    query.finish();
    return found;
}

bool DatabaseLumoraApp::isAskable(qint64 questionId) const
{
    return m_statements.readInt(
               QStringLiteral("SELECT EXISTS (SELECT 1 FROM question WHERE question_id = ?) AND "
                              "EXISTS (SELECT 1 FROM question_answer WHERE question_id = ?)"),
               {questionId, questionId}) != 0;
}

bool DatabaseLumoraApp::categoryHasQuestions(qint64 categoryId) const
{
    // Counts questions without answers too, unlike anyQuestionIn().
    return m_statements.readInt(
               QStringLiteral("SELECT EXISTS (SELECT 1 FROM question WHERE category_id = ?)"),
               {categoryId}) != 0;
}

QString DatabaseLumoraApp::getQuestionTextAt(qint64 questionId) const
{
    return m_statements.readText(
        QStringLiteral("SELECT question_text FROM question_lang WHERE question_id = ? AND lang_id = ") +
            currentLanguage(),
        {questionId});
}

QStringList DatabaseLumoraApp::getQuestionTextsAt(qint64 questionId) const
{
    return m_statements.readTexts(
        QStringLiteral("SELECT question_text FROM question_lang WHERE question_id = ? ORDER BY lang_id ASC"),
        {questionId});
}

qint64 DatabaseLumoraApp::addQuestion(qint64 categoryId)
{
    const qint64 questionId = newId(FreeIds::Table::Question);
    m_statements.insert(QStringLiteral("INSERT INTO question( question_id, category_id ) VALUES( ?, ? )"),
                        {questionId, categoryId});
    return questionId;
}

void DatabaseLumoraApp::setQuestionText(qint64 langId, qint64 questionId, const QByteArray &text)
{
    m_statements.insert(
        QStringLiteral("INSERT INTO question_lang( question_id, lang_id, question_text ) VALUES( ?, ?, ? )"),
        {questionId, langId, text});
}

void DatabaseLumoraApp::deleteQuestion(qint64 questionId)
{
    // As with categories, the freed id may lie below the point the search has reached.
    m_freeIds.forget();
    m_statements.run(QStringLiteral("DELETE FROM question WHERE question_id = ?"), {questionId});
    m_statements.run(QStringLiteral("DELETE FROM question_lang WHERE question_id = ?"), {questionId});
    // Only the links go, not the answers themselves. A caller that wants those deleted too has to
    // read their ids before this, since afterwards nothing leads from the question to them. Links
    // left behind would attach old answers to the next question given this id.
    m_statements.run(QStringLiteral("DELETE FROM question_answer WHERE question_id = ?"), {questionId});
}

// Answers

QList<qint64> DatabaseLumoraApp::getAllAnswerIds() const
{
    return m_statements.readIds(QStringLiteral("SELECT answer_id    FROM answer    ORDER BY answer_id ASC"));
}

qint64 DatabaseLumoraApp::addAnswer()
{
    const qint64 answerId = newId(FreeIds::Table::Answer);
    m_statements.insert(QStringLiteral("INSERT INTO answer( answer_id ) VALUES( ? )"), {answerId});
    return answerId;
}

void DatabaseLumoraApp::setAnswerText(qint64 langId, qint64 answerId, const QByteArray &answerText,
                                      const QByteArray &explanationText)
{
    // A QByteArray is bound as a text, never NULL: a file made by the editor declares the column NOT
    // NULL and would refuse the whole row.
    m_statements.insert(
        QStringLiteral("INSERT INTO answer_lang( answer_id, lang_id, answer_text, explanation_text ) "
                       "VALUES( ?, ?, ?, ? )"),
        {answerId, langId, answerText, explanationText});
}

// This link is what makes a question askable: isAskable() looks for any link, right or wrong.
void DatabaseLumoraApp::setQuestionAnswer(qint64 answerId, qint64 questionId, bool isTrue)
{
    m_statements.insert(
        QStringLiteral("INSERT INTO question_answer( answer_id, question_id, is_True ) VALUES( ?, ?, ? )"),
        {answerId, questionId, truthText(isTrue)});
}

QList<qint64> DatabaseLumoraApp::answerIds(qint64 questionId, bool isTrue) const
{
    return m_statements.readIds(
        QStringLiteral("SELECT answer_id FROM question_answer "
                       "WHERE question_id = ? AND is_True = ? ORDER BY answer_id ASC"),
        {questionId, truthText(isTrue)});
}

QStringList DatabaseLumoraApp::answerTexts(qint64 questionId, bool isTrue) const
{
    // One text per answer link, empty where the current language has none, so that the texts stay
    // aligned with answerIds() position by position.
    return m_statements.readTexts(
        QStringLiteral("SELECT al.answer_text FROM question_answer qa "
                       "LEFT JOIN answer_lang al ON al.answer_id = qa.answer_id AND al.lang_id = ") +
            currentLanguage() +
            QStringLiteral(" WHERE qa.question_id = ? AND qa.is_True = ? ORDER BY qa.answer_id ASC"),
        {questionId, truthText(isTrue)});
}

QList<qint64> DatabaseLumoraApp::getTrueAnswerIdsToQuestionId(qint64 questionId) const
{
    return answerIds(questionId, true);
}

QList<qint64> DatabaseLumoraApp::getFalseAnswerIdsToQuestionId(qint64 questionId) const
{
    return answerIds(questionId, false);
}

QStringList DatabaseLumoraApp::getTrueAnswerTextsToQuestionId(qint64 questionId) const
{
    return answerTexts(questionId, true);
}

QStringList DatabaseLumoraApp::getFalseAnswerTextsToQuestionId(qint64 questionId) const
{
    return answerTexts(questionId, false);
}

QStringList DatabaseLumoraApp::getAnswerTextsAt(qint64 answerId) const
{
    return m_statements.readTexts(
        QStringLiteral("SELECT answer_text FROM answer_lang WHERE answer_id = ? ORDER BY lang_id ASC"),
        {answerId});
}

QString DatabaseLumoraApp::getExplanationTextToAnswerId(qint64 answerId) const
{
    return m_statements.readText(
        QStringLiteral("SELECT explanation_text FROM answer_lang WHERE answer_id = ? AND lang_id = ") +
            currentLanguage(),
        {answerId});
}

QStringList DatabaseLumoraApp::getExplanationTextsToAnswerId(qint64 answerId) const
{
    return m_statements.readTexts(
        QStringLiteral("SELECT explanation_text FROM answer_lang WHERE answer_id = ? ORDER BY lang_id ASC"),
        {answerId});
}

// Removes the answer and its texts in all languages, but not its links in question_answer;
// deleteQuestion() removes those by question.
void DatabaseLumoraApp::deleteAnswer(qint64 answerId)
{
    m_freeIds.forget();
    m_statements.run(QStringLiteral("DELETE FROM answer WHERE answer_id = ?"), {answerId});
    m_statements.run(QStringLiteral("DELETE FROM answer_lang WHERE answer_id = ?"), {answerId});
}
