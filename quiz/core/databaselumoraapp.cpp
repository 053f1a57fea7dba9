#include "quiz/core/databaselumoraapp.h"

#include "common/core/lockwaitwatch.h"
#include "common/core/rowreader.h"
#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "common/core/sqliteconnection.h"
#include "common/core/transactionguard.h"
#include "quiz/core/localquizsettings.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizlog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSqlError>

#include <utility>

namespace {

QString textOrEmpty(const QVariant &value)
{
    // A NULL column reads as a null QString; callers expect an empty text.
    return value.isNull() ? QStringLiteral("") : value.toString();
}

QString textOrEmpty(const RowReader::Text &text)
{
    return text.isNull() ? QStringLiteral("") : text.toString();
}

QByteArray utf8OrEmpty(const RowReader::Text &text)
{
    return QByteArray(text.isNull() ? "" : text.data, text.size);
}

// A question without any answer is never asked: it would count as answered right with nothing ticked.
// A lookup along the links' primary key per question; "IN (SELECT ...)" would copy every link first.
const QString askable =
    QStringLiteral("EXISTS (SELECT 1 FROM question_answer qa WHERE qa.question_id = question.question_id)");

// is_True holds these two texts, never numbers: the selects compare against them.
QString truthText(bool isTrue)
{
    return isTrue ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

DatabaseLumoraApp::DatabaseLumoraApp(QObject *parent)
    : QObject(parent), m_connection(QuizBankAddress::current(), QStringLiteral("quiz")),
      m_statements(m_connection.database(), quizSqlLog())
{
    if (!m_connection.database().isOpen())
        qDebug() << "DB Verbingung könnte nicht geöffnet werden!";
    else if (QuizBankAddress::current().isServer())
        m_local = std::make_unique<LocalQuizSettings>(
            readText(QStringLiteral("SELECT current_country_code FROM settings")),
            readId(QStringLiteral("SELECT current_lang_id FROM settings")));
}

DatabaseLumoraApp::~DatabaseLumoraApp()
{
    // Nothing may hold the connection when it is removed.
    m_transaction.reset();
    m_statements.release();
}

QString DatabaseLumoraApp::shownPath()
{
    if (QuizBankAddress::current().isServer())
        return QuizBankAddress::current().display();
    return QDir::toNativeSeparators(
        QDir::cleanPath(QDir::current().absoluteFilePath(QuizBankAddress::current().path())));
}

QString DatabaseLumoraApp::bankProblem() const
{
    const QString file = shownPath();
    if (!m_connection.database().isOpen()) {
        return QCoreApplication::translate("DatabaseLumoraApp", "The question bank %1 cannot be opened.")
                   .arg(file) +
               QLatin1Char(' ') + errorSentence(m_connection.database().lastError());
    }
    QSqlQuery &tables = m_statements.exec(SqlDialect::of(m_connection.database()).tableNames());
    QStringList present;
    while (tables.next())
        present.append(tables.value(0).toString());
    if (!tables.isActive() || tables.lastError().isValid()) {
        const QString reason = errorSentence(tables.lastError());
        tables.finish();
        return QCoreApplication::translate("DatabaseLumoraApp", "The question bank %1 cannot be used.")
                   .arg(file) +
               QLatin1Char(' ') + reason;
    }
    tables.finish();
    QStringList missing;
    for (const char *table :
         {"lang", "category", "category_lang", "question", "question_lang", "answer", "answer_lang",
          "question_answer", "settings", "quiz_settings", "quiz_settings_current_category_id"}) {
        if (!present.contains(QLatin1String(table)))
            missing.append(QLatin1String(table));
    }
    if (missing.isEmpty())
        return QString();
    return QCoreApplication::translate("DatabaseLumoraApp",
                                       "The question bank %1 cannot be used: the tables %2 are missing.")
        .arg(file, missing.join(QStringLiteral(", ")));
}

QString DatabaseLumoraApp::writeProblem()
{
    // Rewriting the header's own value needs everything a real write needs; the probe rolls it back.
    TransactionGuard probe(m_connection.database(), quizSqlLog());
    if (!probe.isActive())
        return probe.errorText();
    const SqlDialect dialect = SqlDialect::of(m_connection.database());
    QSqlQuery &read = m_statements.exec(dialect.schemaVersion());
    const int version = read.next() ? read.value(0).toInt() : 0;
    QSqlQuery &write = m_statements.exec(dialect.writeProbe(version));
    const QString failure = write.isActive() ? QString() : errorSentence(write.lastError());
    m_statements.finishAll();
    endLockWait();
    return failure;
}

qint64 DatabaseLumoraApp::firstFreeId(const QList<qint64> &ascendingIds)
{
    for (int i = 0; i < ascendingIds.size(); ++i) {
        if (ascendingIds.at(i) != i + 1)
            return i + 1;
    }
    return ascendingIds.size() + 1;
}

QSqlQuery &DatabaseLumoraApp::run(const QString &statement, const QVariantList &values) const
{
    if (m_transaction && !m_writeError.isEmpty()) {
        // The transaction is lost already: what follows would be rolled back anyway.
        QSqlQuery &skipped = m_statements.exec(QStringLiteral("SELECT 1 WHERE 1 = 0"));
        return skipped;
    }
    QSqlQuery &query = m_statements.exec(statement, values);
    endLockWait();
    if (!query.isActive() && m_transaction)
        m_writeError = errorSentence(query.lastError());
    return query;
}

void DatabaseLumoraApp::setLockWaitHandler(std::function<void(bool waiting)> handler)
{
    m_lockWaitHandler = std::move(handler);
    m_lockWaitWatch =
        std::make_unique<LockWaitWatch>(m_connection.database(), [this](int) { startLockWait(); });
}

void DatabaseLumoraApp::startLockWait() const
{
    if (!m_lockWaitHandler)
        return;
    m_lockWaiting = true;
    m_lockWaitHandler(true);
}

void DatabaseLumoraApp::endLockWait() const
{
    if (!m_lockWaiting)
        return;
    m_lockWaiting = false;
    m_lockWaitHandler(false);
}

void DatabaseLumoraApp::checkRead(const QSqlQuery &query) const
{
    if (!query.isActive() || query.lastError().isValid())
        noteReadFailure(query.lastError());
}

void DatabaseLumoraApp::checkRead(const RowReader &rows) const
{
    if (rows.failed())
        noteReadFailure(rows.lastError());
}

void DatabaseLumoraApp::noteReadFailure(const QSqlError &error) const
{
    if (m_transaction) {
        if (m_writeError.isEmpty())
            m_writeError = errorSentence(error);
        return;
    }
    if (!m_readFailure.isEmpty())
        return;
    m_readFailure = errorSentence(error);
    if (m_readFailureHandler)
        m_readFailureHandler();
}

QString DatabaseLumoraApp::takeReadFailure()
{
    return std::exchange(m_readFailure, QString());
}

QString DatabaseLumoraApp::foreignCodeNote() const
{
    if (QuizBankAddress::current().isServer())
        return QString();
    const QStringList code = SqliteConnection::foreignCode(m_connection.database());
    if (code.isEmpty())
        return QString();
    return QCoreApplication::translate("DatabaseLumoraApp",
                                       "The question bank %1 holds code that neither this program nor the "
                                       "editor makes, and that is never run: %2.")
        .arg(shownPath(), code.join(QStringLiteral(", ")));
}

QString DatabaseLumoraApp::languageProblem() const
{
    const qint64 langId = getCurrentLangId();
    if (readInt(QStringLiteral("SELECT EXISTS (SELECT 1 FROM lang WHERE lang_id = ?)"), {langId}) != 0)
        return QString();
    return QCoreApplication::translate("DatabaseLumoraApp",
                                       "The question bank %1 stores the language id %2 for its texts, which "
                                       "is none of its languages, so no text can be shown. Choose a language "
                                       "in the main menu.")
        .arg(shownPath())
        .arg(langId);
}

void DatabaseLumoraApp::beginWrites()
{
    m_writeError.clear();
    m_transaction = std::make_unique<TransactionGuard>(m_connection.database(), quizSqlLog(),
                                                       [this](int) { startLockWait(); });
    endLockWait();
    if (!m_transaction->isActive())
        m_writeError = m_transaction->errorText();
    m_inserts = std::make_unique<RowWriter>(m_connection.database(), quizSqlLog());
}

void DatabaseLumoraApp::insert(const QString &statement, const QVariantList &values)
{
    if (!m_inserts) {
        run(statement, values);
        return;
    }
    if (!m_writeError.isEmpty())
        return; // the transaction is lost already
    if (!m_inserts->run(statement, values))
        m_writeError = errorSentence(m_inserts->lastError());
    endLockWait();
}

qint64 DatabaseLumoraApp::newId(IdTable table)
{
    auto allIds = [this, table] {
        switch (table) {
        case IdTable::Category:
            return getAllCategoryIds();
        case IdTable::Question:
            return getAllQuestionIds();
        case IdTable::Answer:
            break;
        }
        return getAllAnswerIds();
    };
    if (!m_transaction)
        return firstFreeId(allIds());

    auto found = m_freeIds.find(table);
    if (found == m_freeIds.end()) {
        const QList<qint64> ids = allIds();
        found = m_freeIds.insert(table, FreeIds{QSet<qint64>(ids.begin(), ids.end()), 1});
    }
    // Ids are only added until the transaction ends or something is deleted, so the first gap never
    // moves back: the search goes on from the last id handed out.
    FreeIds &free = found.value();
    while (free.taken.contains(free.candidate))
        ++free.candidate;
    free.taken.insert(free.candidate);
    return free.candidate;
}

QString DatabaseLumoraApp::finishWrites()
{
    // This machine's own settings were written to its settings file as they came.
    const QString localFailure = m_local ? m_local->takeFailure() : QString();
    if (!m_transaction)
        return localFailure;
    m_freeIds.clear();
    m_statements.finishAll();
    m_inserts.reset();
    if (m_writeError.isEmpty() && !m_transaction->commit())
        m_writeError = m_transaction->errorText();
    endLockWait();
    m_transaction.reset(); // rolls back unless committed
    const QString failure = std::exchange(m_writeError, QString());
    return failure.isEmpty() ? localFailure : failure;
}

int DatabaseLumoraApp::readInt(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    const int value = query.next() ? query.value(0).toInt() : 0;
    checkRead(query);
    query.finish();
    return value;
}

QString DatabaseLumoraApp::readText(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    const QString text = query.next() ? textOrEmpty(query.value(0)) : QString();
    checkRead(query);
    query.finish();
    return text;
}

qint64 DatabaseLumoraApp::readId(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    const qint64 value = query.next() ? query.value(0).toLongLong() : 0;
    checkRead(query);
    query.finish();
    return value;
}

QList<qint64> DatabaseLumoraApp::readIds(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    QList<qint64> result;
    while (query.next())
        result.append(query.value(0).toLongLong());
    checkRead(query);
    query.finish();
    return result;
}

QStringList DatabaseLumoraApp::readTexts(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    QStringList result;
    while (query.next())
        result.append(textOrEmpty(query.value(0)));
    checkRead(query);
    query.finish();
    return result;
}

// Settings

QString DatabaseLumoraApp::currentLanguage() const
{
    return m_local ? QString::number(m_local->langId())
                   : QStringLiteral("(SELECT current_lang_id FROM settings)");
}

QString DatabaseLumoraApp::getCurrentCountryCode() const
{
    if (m_local)
        return m_local->countryCode();
    return readText(QStringLiteral("SELECT current_country_code FROM settings"));
}

void DatabaseLumoraApp::setCurrentCountryCode(const QString &countryCode)
{
    if (m_local)
        return m_local->setCountryCode(countryCode);
    run(QStringLiteral("UPDATE settings SET current_country_code = ?"), {countryCode});
}

qint64 DatabaseLumoraApp::getCurrentLangId() const
{
    if (m_local)
        return m_local->langId();
    return readId(QStringLiteral("SELECT current_lang_id FROM settings"));
}

void DatabaseLumoraApp::setCurrentLangId(qint64 langId)
{
    if (m_local)
        return m_local->setLangId(langId);
    run(QStringLiteral("UPDATE settings SET current_lang_id = ?"), {langId});
}

// A file made by the editor has no quiz_settings row; without one the user's settings would be dropped.
// The new row holds 0 and 0, which is what reading the missing row gave.
void DatabaseLumoraApp::ensureQuizSettingsRow()
{
    run(QStringLiteral("INSERT INTO quiz_settings( question_number, time_per_question ) "
                       "SELECT 0, 0 WHERE NOT EXISTS (SELECT 1 FROM quiz_settings)"));
}

int DatabaseLumoraApp::getNumberOfQuestions() const
{
    if (m_local)
        return m_local->numberOfQuestions();
    return readInt(QStringLiteral("SELECT question_number FROM quiz_settings"));
}

void DatabaseLumoraApp::setNumberOfQuestions(int number)
{
    if (m_local)
        return m_local->setNumberOfQuestions(number);
    ensureQuizSettingsRow();
    run(QStringLiteral("UPDATE quiz_settings SET question_number = ?"), {number});
}

int DatabaseLumoraApp::getTimePerQuestion() const
{
    if (m_local)
        return m_local->timePerQuestion();
    return readInt(QStringLiteral("SELECT time_per_question FROM quiz_settings"));
}

void DatabaseLumoraApp::setTimePerQuestion(int seconds)
{
    if (m_local)
        return m_local->setTimePerQuestion(seconds);
    ensureQuizSettingsRow();
    run(QStringLiteral("UPDATE quiz_settings SET time_per_question = ?"), {seconds});
}

QList<qint64> DatabaseLumoraApp::getCurrentCategoryIds() const
{
    if (m_local)
        return m_local->categoryIds();
    return readIds(
        QStringLiteral("SELECT current_category_id FROM quiz_settings_current_category_id ORDER BY rowid"));
}

void DatabaseLumoraApp::setCurrentCategoryIds(const QList<qint64> &categoryIds)
{
    if (m_local)
        return m_local->setCategoryIds(categoryIds);
    run(QStringLiteral("DELETE FROM quiz_settings_current_category_id"));
    for (qint64 categoryId : categoryIds) {
        run(QStringLiteral("INSERT INTO quiz_settings_current_category_id VALUES( ? )"), {categoryId});
    }
}

// Categories

QList<qint64> DatabaseLumoraApp::getAllCategoryIds() const
{
    return readIds(QStringLiteral("SELECT category_id    FROM category    ORDER BY category_id ASC"));
}

QList<QPair<qint64, QString>> DatabaseLumoraApp::getCategoryNames() const
{
    QSqlQuery &query =
        run(QStringLiteral("SELECT c.category_id, cl.category_text FROM category c "
                           "LEFT JOIN category_lang cl ON cl.category_id = c.category_id AND cl.lang_id = ") +
            currentLanguage() + QStringLiteral(" ORDER BY c.category_id ASC"));
    QList<QPair<qint64, QString>> names;
    while (query.next())
        names.append({query.value(0).toLongLong(), textOrEmpty(query.value(1))});
    checkRead(query);
    query.finish();
    return names;
}

QString DatabaseLumoraApp::getCategoryNameAt(qint64 categoryId) const
{
    return readText(
        QStringLiteral("SELECT category_text FROM category_lang WHERE category_id = ? AND lang_id = ") +
            currentLanguage(),
        {categoryId});
}

QStringList DatabaseLumoraApp::getCategoryNamesAt(qint64 categoryId) const
{
    return readTexts(
        QStringLiteral("SELECT category_text FROM category_lang WHERE category_id = ? ORDER BY lang_id ASC"),
        {categoryId});
}

qint64 DatabaseLumoraApp::getCategoryIdForQuestionId(qint64 questionId) const
{
    return readId(QStringLiteral("SELECT category_id FROM question WHERE question_id = ?"), {questionId});
}

QString DatabaseLumoraApp::getCategoryNameForQuestionId(qint64 questionId) const
{
    return getCategoryNameAt(getCategoryIdForQuestionId(questionId));
}

qint64 DatabaseLumoraApp::addCategory()
{
    const qint64 categoryId = newId(IdTable::Category);
    insert(QStringLiteral("INSERT INTO category( category_id ) VALUES( ? )"), {categoryId});
    return categoryId;
}

void DatabaseLumoraApp::setCategoryText(qint64 langId, qint64 categoryId, const QByteArray &text)
{
    insert(
        QStringLiteral("INSERT INTO category_lang( category_id, lang_id, category_text ) VALUES( ?, ?, ? )"),
        {categoryId, langId, text});
}

void DatabaseLumoraApp::deleteCategory(qint64 categoryId)
{
    m_freeIds.clear();
    run(QStringLiteral("DELETE FROM category WHERE category_id = ?"), {categoryId});
    run(QStringLiteral("DELETE FROM category_lang WHERE category_id = ?"), {categoryId});
}

// Questions

QList<qint64> DatabaseLumoraApp::getAllQuestionIds() const
{
    return readIds(QStringLiteral("SELECT question_id    FROM question    ORDER BY question_id ASC"));
}

QList<qint64> DatabaseLumoraApp::getQuestionIdsToCategoryIds(const QList<qint64> &categoryIds) const
{
    // The table has no index on category_id: every per-category read would scan it whole.
    QHash<qint64, QList<qint64>> byCategory;
    for (qint64 categoryId : categoryIds)
        byCategory.insert(categoryId, {});
    RowReader rows(m_connection.database(),
                   QStringLiteral("SELECT question_id, category_id FROM question ORDER BY question_id ASC"));
    while (rows.next()) {
        const auto found = byCategory.find(rows.integer(1));
        if (found != byCategory.end())
            found->append(rows.integer(0));
    }
    checkRead(rows);
    QList<qint64> questionIds;
    for (qint64 categoryId : categoryIds)
        questionIds += byCategory.value(categoryId);
    return questionIds;
}

DatabaseLumoraApp::QuestionEntries DatabaseLumoraApp::getQuestionEntries() const
{
    QuestionEntries entries;
    entries.totalCount = readInt(QStringLiteral("SELECT count(*) FROM question"));
    // A query of its own: it stays open between the pieces while other statements run. In id order the
    // rows come as the table is stored, so the first ones come at once, without a sort of all of them.
    const QString statement =
        QStringLiteral("SELECT q.question_id, q.category_id, ql.question_text FROM question q "
                       "LEFT JOIN question_lang ql ON ql.question_id = q.question_id AND "
                       "ql.lang_id = ") +
        currentLanguage() + QStringLiteral(" ORDER BY q.question_id");
    entries.database = this;
    entries.rows = std::make_unique<RowReader>(m_connection.database(), statement);
    if (entries.rows->failed()) {
        logSqlFailure(quizSqlLog(), statement, entries.rows->lastError());
        checkRead(*entries.rows);
    }
    return entries;
}

QList<DatabaseLumoraApp::QuestionEntry> DatabaseLumoraApp::QuestionEntries::next(int count)
{
    QList<QuestionEntry> entries;
    if (!rows)
        return entries;
    while (entries.size() < count && rows->next())
        entries.append({rows->integer(0), rows->integer(1), textOrEmpty(rows->text(2))});
    if (entries.size() < count) {
        database->checkRead(*rows);
        rows.reset();
    }
    return entries;
}

bool DatabaseLumoraApp::anyQuestionIn(const QList<qint64> &categoryIds) const
{
    const QSet<qint64> wanted(categoryIds.begin(), categoryIds.end());
    QSqlQuery &query = run(QStringLiteral("SELECT category_id FROM question WHERE ") + askable);
    bool found = false;
    while (!found && query.next())
        found = wanted.contains(query.value(0).toLongLong());
    checkRead(query);
    query.finish();
    return found;
}

bool DatabaseLumoraApp::isAskable(qint64 questionId) const
{
    return readInt(QStringLiteral("SELECT EXISTS (SELECT 1 FROM question WHERE question_id = ?) AND "
                                  "EXISTS (SELECT 1 FROM question_answer WHERE question_id = ?)"),
                   {questionId, questionId}) != 0;
}

bool DatabaseLumoraApp::categoryHasQuestions(qint64 categoryId) const
{
    return readInt(QStringLiteral("SELECT EXISTS (SELECT 1 FROM question WHERE category_id = ?)"),
                   {categoryId}) != 0;
}

QString DatabaseLumoraApp::getQuestionTextAt(qint64 questionId) const
{
    return readText(
        QStringLiteral("SELECT question_text FROM question_lang WHERE question_id = ? AND lang_id = ") +
            currentLanguage(),
        {questionId});
}

QStringList DatabaseLumoraApp::getQuestionTextsAt(qint64 questionId) const
{
    return readTexts(
        QStringLiteral("SELECT question_text FROM question_lang WHERE question_id = ? ORDER BY lang_id ASC"),
        {questionId});
}

qint64 DatabaseLumoraApp::addQuestion(qint64 categoryId)
{
    const qint64 questionId = newId(IdTable::Question);
    insert(QStringLiteral("INSERT INTO question( question_id, category_id ) VALUES( ?, ? )"),
           {questionId, categoryId});
    return questionId;
}

void DatabaseLumoraApp::setQuestionText(qint64 langId, qint64 questionId, const QByteArray &text)
{
    insert(
        QStringLiteral("INSERT INTO question_lang( question_id, lang_id, question_text ) VALUES( ?, ?, ? )"),
        {questionId, langId, text});
}

void DatabaseLumoraApp::deleteQuestion(qint64 questionId)
{
    m_freeIds.clear();
    run(QStringLiteral("DELETE FROM question WHERE question_id = ?"), {questionId});
    run(QStringLiteral("DELETE FROM question_lang WHERE question_id = ?"), {questionId});
    run(QStringLiteral("DELETE FROM question_answer WHERE question_id = ?"), {questionId});
}

// Answers

QList<qint64> DatabaseLumoraApp::getAllAnswerIds() const
{
    return readIds(QStringLiteral("SELECT answer_id    FROM answer    ORDER BY answer_id ASC"));
}

qint64 DatabaseLumoraApp::addAnswer()
{
    const qint64 answerId = newId(IdTable::Answer);
    insert(QStringLiteral("INSERT INTO answer( answer_id ) VALUES( ? )"), {answerId});
    return answerId;
}

void DatabaseLumoraApp::setAnswerText(qint64 langId, qint64 answerId, const QByteArray &answerText,
                                      const QByteArray &explanationText)
{
    // A QByteArray is bound as a text, never NULL: a file made by the editor declares the column NOT
    // NULL and would refuse the whole row.
    insert(QStringLiteral("INSERT INTO answer_lang( answer_id, lang_id, answer_text, explanation_text ) "
                          "VALUES( ?, ?, ?, ? )"),
           {answerId, langId, answerText, explanationText});
}

void DatabaseLumoraApp::setQuestionAnswer(qint64 answerId, qint64 questionId, bool isTrue)
{
    insert(QStringLiteral("INSERT INTO question_answer( answer_id, question_id, is_True ) VALUES( ?, ?, ? )"),
           {answerId, questionId, truthText(isTrue)});
}

QList<qint64> DatabaseLumoraApp::answerIds(qint64 questionId, bool isTrue) const
{
    return readIds(QStringLiteral("SELECT answer_id FROM question_answer "
                                  "WHERE question_id = ? AND is_True = ? ORDER BY answer_id ASC"),
                   {questionId, truthText(isTrue)});
}

QStringList DatabaseLumoraApp::answerTexts(qint64 questionId, bool isTrue) const
{
    // One text per answer link, empty where the current language has none, so that the texts stay
    // aligned with answerIds() position by position.
    return readTexts(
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
    return readTexts(
        QStringLiteral("SELECT answer_text FROM answer_lang WHERE answer_id = ? ORDER BY lang_id ASC"),
        {answerId});
}

QString DatabaseLumoraApp::getExplanationTextToAnswerId(qint64 answerId) const
{
    return readText(
        QStringLiteral("SELECT explanation_text FROM answer_lang WHERE answer_id = ? AND lang_id = ") +
            currentLanguage(),
        {answerId});
}

QStringList DatabaseLumoraApp::getExplanationTextsToAnswerId(qint64 answerId) const
{
    return readTexts(
        QStringLiteral("SELECT explanation_text FROM answer_lang WHERE answer_id = ? ORDER BY lang_id ASC"),
        {answerId});
}

void DatabaseLumoraApp::deleteAnswer(qint64 answerId)
{
    m_freeIds.clear();
    run(QStringLiteral("DELETE FROM answer WHERE answer_id = ?"), {answerId});
    run(QStringLiteral("DELETE FROM answer_lang WHERE answer_id = ?"), {answerId});
}

QString DatabaseLumoraApp::forEachQuestion(const std::function<void(const QuestionTexts &)> &visit) const
{
    const QSqlDatabase db = m_connection.database();
    QHash<qint64, QByteArrayList> categoryNames;
    {
        RowReader categories(
            db, QStringLiteral(
                    "SELECT category_id, category_text FROM category_lang ORDER BY category_id, lang_id"));
        while (categories.next())
            categoryNames[categories.integer(0)].append(utf8OrEmpty(categories.text(1)));
        if (categories.failed())
            return errorSentence(categories.lastError());
    }

    // Three reads in question id order, walked side by side; rows of questions that no longer exist
    // are passed over.
    RowReader questions(
        db, QStringLiteral("SELECT question_id, category_id FROM question ORDER BY question_id ASC"));
    RowReader texts(db, QStringLiteral("SELECT question_id, question_text FROM question_lang "
                                       "ORDER BY question_id, lang_id"));
    RowReader answers(db, QStringLiteral("SELECT qa.question_id, qa.answer_id, "
                                         "CASE qa.is_True WHEN 'true' THEN 1 WHEN 'false' THEN 2 ELSE 0 END, "
                                         "al.lang_id IS NULL, al.answer_text, al.explanation_text "
                                         "FROM question_answer qa LEFT JOIN answer_lang al ON al.answer_id = "
                                         "qa.answer_id ORDER BY qa.question_id, qa.answer_id, al.lang_id"));
    bool textLeft = texts.next();
    bool answerLeft = answers.next();
    QuestionTexts question;
    while (questions.next()) {
        const qint64 questionId = questions.integer(0);
        question.categoryNames = categoryNames.value(questions.integer(1));
        question.questionTexts.clear();
        for (; textLeft && texts.integer(0) <= questionId; textLeft = texts.next()) {
            if (texts.integer(0) == questionId)
                question.questionTexts.append(utf8OrEmpty(texts.text(1)));
        }
        QList<QuestionTexts::Answer> right;
        QList<QuestionTexts::Answer> wrong;
        qint64 answerId = -1;
        QList<QuestionTexts::Answer> *group = nullptr;
        for (; answerLeft && answers.integer(0) <= questionId; answerLeft = answers.next()) {
            if (answers.integer(0) != questionId)
                continue;
            if (answers.integer(1) != answerId) {
                answerId = answers.integer(1);
                // A truth value that is neither text leaves the answer out.
                const qint64 truth = answers.integer(2);
                group = truth == 1 ? &right : truth == 2 ? &wrong : nullptr;
                if (group) {
                    group->append(QuestionTexts::Answer());
                    group->last().right = truth == 1;
                }
            }
            // No language: the answer has no text at all.
            if (group && answers.integer(3) == 0) {
                group->last().texts.append(utf8OrEmpty(answers.text(4)));
                group->last().explanations.append(utf8OrEmpty(answers.text(5)));
            }
        }
        question.answers = right + wrong;
        visit(question);
    }
    for (const RowReader *rows : {&questions, &texts, &answers}) {
        if (rows->failed())
            return errorSentence(rows->lastError());
    }
    return QString();
}
