// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/responsetables.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QtEndian>
#include <QVariant>

namespace ResponseTables {

// Builds the SQL for the result tables and answers questions about their state in a given bank.
// The functions that return statements run nothing themselves: the caller executes the lists in
// order, binding a question id where a "?" stands. Only the table checks and commitCounts query
// the database. A result is stored under its question, language and text fingerprint, and the same
// three columns group the running totals, so a change to this key touches the tables, the recount
// and the shapes given to the copy.
QStringList create(const SqlDialect &dialect)
{
    // In SQLite only a column declared INTEGER PRIMARY KEY stands for the row id and is filled in
    // by itself, while in PostgreSQL INTEGER has just 32 bits and BIGINT is needed for ids as wide
    // as the other id columns.
    const bool server = dialect.engine() == SqlDialect::Engine::PostgreSQL;
    // The order matters: indexes follow their table, and the counter row follows response_commit.
    // That row is inserted only into an empty table, so running the list again keeps the count
    // already reached.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS response ("
                       "response_id %1 PRIMARY KEY, "
                       "question_id BIGINT NOT NULL, "
                       "question_print VARCHAR(16) NOT NULL, "
                       "answered_at VARCHAR(20) NOT NULL, "
                       "outcome VARCHAR(8) NOT NULL, "
                       "seconds INTEGER NOT NULL, "
                       "lang_id BIGINT NOT NULL, "
                       "learner_id VARCHAR(40) NOT NULL, "
                       "learner TEXT NOT NULL)")
            .arg(server ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER")),
        // Holds all the statistics read of a result, so that they are counted from the index alone.
        QStringLiteral("CREATE INDEX IF NOT EXISTS response_question ON response "
                       "(question_id, lang_id, question_print, outcome, seconds)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS response_learner ON response (learner_id)"),
        // A learner named in the settings finds their results from any machine by the name.
        QStringLiteral("CREATE INDEX IF NOT EXISTS response_learner_name ON response (learner)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS response_answer ("
                       "response_id BIGINT NOT NULL, "
                       "answer_id BIGINT NOT NULL, "
                       "is_True VARCHAR(5) NOT NULL, "
                       "PRIMARY KEY (response_id, answer_id))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS response_total ("
                       "question_id BIGINT NOT NULL, "
                       "lang_id BIGINT NOT NULL, "
                       "question_print VARCHAR(16) NOT NULL, "
                       "asked BIGINT NOT NULL, "
                       "answered_right BIGINT NOT NULL, "
                       "seconds BIGINT NOT NULL, "
                       "time_ups BIGINT NOT NULL, "
                       "PRIMARY KEY (question_id, lang_id, question_print))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS response_pick ("
                       "question_id BIGINT NOT NULL, "
                       "lang_id BIGINT NOT NULL, "
                       "question_print VARCHAR(16) NOT NULL, "
                       "answer_id BIGINT NOT NULL, "
                       "times BIGINT NOT NULL, "
                       "PRIMARY KEY (question_id, lang_id, question_print, answer_id))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS response_commit (commits BIGINT NOT NULL)"),
        QStringLiteral("INSERT INTO response_commit (commits) SELECT 0 WHERE NOT EXISTS "
                       "(SELECT 1 FROM response_commit)"),
    };
}

// Run it once in a transaction, however many results that transaction changes: the file's own
// counter moves by one for the whole commit, and a second run would make the two counts drift
// apart.
QString countResultsOnlyCommit()
{
    return QStringLiteral("UPDATE response_commit SET commits = commits + 1");
}

// Two readings are meant to be compared. If file goes from 40 to 43 and resultsOnly from 7 to 10,
// all three commits changed results only; if resultsOnly reaches just 9, one commit changed
// something else.
std::optional<CommitCounts> commitCounts(const QSqlDatabase &db)
{
    if (SqlDialect::of(db).engine() != SqlDialect::Engine::SQLite)
        return std::nullopt;
    CommitCounts counts;
    // Without the table no commit changed the results only. Read first, it also holds the file still.
    QSqlQuery query(db);
    // A missing or empty table leaves resultsOnly at 0, and the second SELECT then does the
    // reading that the first could not.
    if (query.exec(QStringLiteral("SELECT commits FROM response_commit")) && query.next())
        counts.resultsOnly = query.value(0).toLongLong();
    else if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        return std::nullopt;
    // The file's change counter moves by one with each commit, in rollback-journal mode only.
    QFile file(db.databaseName());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(28);
    // Bytes 18 and 19 are the write and read versions of the SQLite file format, 1 for a rollback
    // journal and 2 for a write-ahead log. A file too short to hold the counter, such as an empty
    // one, gives no counts.
    if (header.size() < 28 || header.at(18) != 1 || header.at(19) != 1)
        return std::nullopt;
    // The counter fills bytes 24 to 27, high byte first, so the 28 bytes read end exactly with it.
    // It has 32 bits and wraps to 0 after its largest value.
    counts.file = qFromBigEndian<quint32>(header.constData() + 24);
    return counts;
}

// The old totals go first, since the inserts would otherwise meet the primary keys of rows already
// there. A question left without results then simply has no total row. Each statement holds one
// "?". For one group with a right answer in 10 s, a wrong one in 20 s and a time up after 30 s,
// asked is 3, answered_right 1, seconds 60 and time_ups 1; the wrong ones are what remains, 1.
QStringList recount()
{
    return {
        QStringLiteral("DELETE FROM response_total WHERE question_id = ?"),
        QStringLiteral("DELETE FROM response_pick WHERE question_id = ?"),
        QStringLiteral(
            "INSERT INTO response_total (question_id, lang_id, question_print, asked, answered_right, "
            "seconds, time_ups) SELECT question_id, lang_id, question_print, COUNT(*), "
            "SUM(CASE WHEN outcome = '%1' THEN 1 ELSE 0 END), SUM(seconds), "
            "SUM(CASE WHEN outcome = '%2' THEN 1 ELSE 0 END) FROM response WHERE question_id = ? "
            "GROUP BY question_id, lang_id, question_print")
            .arg(right, timeUp),
        QStringLiteral(
            "INSERT INTO response_pick (question_id, lang_id, question_print, answer_id, times) "
            "SELECT r.question_id, r.lang_id, r.question_print, ra.answer_id, COUNT(*) FROM response r "
            "JOIN response_answer ra ON ra.response_id = r.response_id WHERE r.question_id = ? AND "
            "ra.is_True = 'false' GROUP BY r.question_id, r.lang_id, r.question_print, ra.answer_id"),
    };
}

// The columns repeat those in create(), so a column added there must be added here too.
// response_commit is left out, which is why complete() asks for it separately.
const QList<BankTableShape> &tables()
{
    static const QList<BankTableShape> shapes{
        {QStringLiteral("response"),
         {QStringLiteral("response_id"), QStringLiteral("question_id"), QStringLiteral("question_print"),
          QStringLiteral("answered_at"), QStringLiteral("outcome"), QStringLiteral("seconds"),
          QStringLiteral("lang_id"), QStringLiteral("learner_id"), QStringLiteral("learner")},
         QStringLiteral("response_id"),
         QStringLiteral("response_id"),
         false},
        {QStringLiteral("response_answer"),
         {QStringLiteral("response_id"), QStringLiteral("answer_id"), QStringLiteral("is_True")},
         QString(),
         QStringLiteral("response_id, answer_id"),
         false},
        {QStringLiteral("response_total"),
         {QStringLiteral("question_id"), QStringLiteral("lang_id"), QStringLiteral("question_print"),
          QStringLiteral("asked"), QStringLiteral("answered_right"), QStringLiteral("seconds"),
          QStringLiteral("time_ups")},
         QString(),
         QStringLiteral("question_id, lang_id, question_print"),
         false},
        {QStringLiteral("response_pick"),
         {QStringLiteral("question_id"), QStringLiteral("lang_id"), QStringLiteral("question_print"),
          QStringLiteral("answer_id"), QStringLiteral("times")},
         QString(),
         QStringLiteral("question_id, lang_id, question_print, answer_id"),
         false},
    };
    return shapes;
}

namespace {

// The table name is bound as a value to the dialect's query, and a row in the answer means that
// the table exists. A failed query counts as a missing table.
bool holds(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    query.prepare(SqlDialect::of(db).tableExists());
    query.addBindValue(QVariant(table));
    return query.exec() && query.next();
}

} // namespace

// Looks at the response table alone, so a bank with only some of the tables is present but not
// complete.
bool present(const QSqlDatabase &db)
{
    return holds(db, QStringLiteral("response"));
}

bool complete(const QSqlDatabase &db)
{
    for (const BankTableShape &table : tables()) {
        if (!holds(db, table.name))
            return false;
    }
    return holds(db, QStringLiteral("response_commit"));
}

// Ticked answers must go first: they carry no question id and are found only through their
// response rows. The SQL given is pasted into all four statements, so a "?" needs its id bound in
// each one, and a SELECT must not depend on response rows, which the second statement has already
// deleted.
QStringList deleteForQuestions(const QString &questionIds)
{
    return {QStringLiteral("DELETE FROM response_answer WHERE response_id IN "
                           "(SELECT response_id FROM response WHERE question_id IN (%1))")
                .arg(questionIds),
            QStringLiteral("DELETE FROM response WHERE question_id IN (%1)").arg(questionIds),
            QStringLiteral("DELETE FROM response_total WHERE question_id IN (%1)").arg(questionIds),
            QStringLiteral("DELETE FROM response_pick WHERE question_id IN (%1)").arg(questionIds)};
}

QString fingerprint(const QString &questionText)
{
    const QByteArray utf8 = questionText.toUtf8();
    return QString::fromLatin1(fingerprint(utf8.constData(), utf8.size()));
}

// The size counts bytes, and the text needs no closing zero. It is wrapped without a copy, as it
// has to last only for the hash. The 20-byte hash makes 40 hex digits, of which the first 16 are
// kept, the width of the question_print columns; another cut would no longer match the prints
// stored.
QByteArray fingerprint(const char *utf8, int size)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(utf8, size), QCryptographicHash::Sha1)
        .toHex()
        .left(16);
}

} // namespace ResponseTables
