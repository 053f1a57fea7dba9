// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizstatements.h"

#include "common/core/lockwaitwatch.h"
#include "common/core/rowreader.h"
#include "common/core/rowwriter.h"
#include "common/core/sqlfailure.h"
#include "common/core/transactionguard.h"
#include "quiz/core/quizlog.h"

#include <QSqlError>

#include <utility>

// Runs the statements of one bank connection and keeps their failures apart by when they happen.
// Inside a transaction the first error goes to m_writeError, which makes later statements do
// nothing and finishWrites() roll back; outside one, a failed read goes to m_readFailure until it
// is taken. The read helpers share one path: run(), copy the values out, checkRead(), then
// finish().
QString QuizStatements::textOrEmpty(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("") : value.toString();
}

QuizStatements::QuizStatements(const BankAddress &address)
    : m_connection(address, QStringLiteral("quiz")), m_statements(m_connection.database(), quizSqlLog())
{}

// A transaction still open here is rolled back, as its guard goes without a commit.
QuizStatements::~QuizStatements()
{
    // Nothing may hold the connection when it is removed.
    m_transaction.reset();
    m_inserts.reset();
    m_statements.release();
}

QSqlQuery &QuizStatements::run(const QString &statement, const QVariantList &values) const
{
    if (m_transaction && !m_writeError.isEmpty()) {
        // The transaction is lost already: what follows would be rolled back anyway.
        QSqlQuery &skipped = m_statements.exec(QStringLiteral("SELECT 1 WHERE 1 = 0"));
        return skipped;
    }
    QSqlQuery &query = m_statements.exec(statement, values);
    endLockWait();
    // Outside a transaction the failure is not noted here; that is left to the caller's
    // checkRead().
    if (!query.isActive() && m_transaction)
        m_writeError = errorSentence(query.lastError());
    return query;
}

void QuizStatements::setLockWaitHandler(std::function<void(bool waiting)> handler)
{
    m_lockWaitHandler = std::move(handler);
    m_lockWaitWatch = std::make_unique<LockWaitWatch>(database(), [this](int) { startLockWait(); });
}

void QuizStatements::startLockWait() const
{
    if (!m_lockWaitHandler)
        return;
    m_lockWaiting = true;
    m_lockWaitHandler(true);
}

void QuizStatements::endLockWait() const
{
    if (!m_lockWaiting)
        return;
    // Cleared before the call, so that a statement run by the handler does not report the same end
    // again.
    m_lockWaiting = false;
    m_lockWaitHandler(false);
}

void QuizStatements::checkRead(const QSqlQuery &query) const
{
    // An inactive query failed to run; an active one with an error failed while its rows were
    // fetched. Check before finish(), which makes any query inactive and would turn a good read
    // into a failure.
    if (!query.isActive() || query.lastError().isValid())
        noteReadFailure(query.lastError());
}

void QuizStatements::checkRead(const RowReader &rows) const
{
    if (rows.failed())
        noteReadFailure(rows.lastError());
}

void QuizStatements::noteReadFailure(const QSqlError &error) const
{
    // Writes may depend on what was read, so a failed read must keep the transaction from being
    // committed.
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

// Emptying the message also lets the next failure be noted and the handler be called again.
QString QuizStatements::takeReadFailure()
{
    return std::exchange(m_readFailure, QString());
}

void QuizStatements::beginWrites()
{
    m_writeError.clear();
    m_transaction =
        std::make_unique<TransactionGuard>(database(), quizSqlLog(), [this](int) { startLockWait(); });
    endLockWait();
    // Callers learn of a failed start only from finishWrites(): the error set here makes the
    // writes in between do nothing.
    if (!m_transaction->isActive())
        m_writeError = m_transaction->errorText();
    m_inserts = std::make_unique<RowWriter>(database(), quizSqlLog());
}

void QuizStatements::execute(const QString &statement)
{
    if (m_transaction && !m_writeError.isEmpty())
        return; // the transaction is lost already
    QSqlQuery query(database());
    if (!query.exec(statement)) {
        logSqlFailure(quizSqlLog(), statement, query.lastError());
        if (m_transaction)
            m_writeError = errorSentence(query.lastError());
    }
    endLockWait();
}

void QuizStatements::insert(const QString &statement, const QVariantList &values)
{
    // The row writer exists only from beginWrites() until the transaction ends.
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

QString QuizStatements::finishWrites()
{
    if (!m_transaction)
        return QString();
    // A statement still being read could keep its hold on the bank past the commit.
    m_statements.finishAll();
    m_inserts.reset();
    // A failed commit becomes the error returned, and the reset below then rolls back.
    if (m_writeError.isEmpty() && !m_transaction->commit())
        m_writeError = m_transaction->errorText();
    endLockWait();
    m_transaction.reset(); // rolls back unless committed
    return std::exchange(m_writeError, QString());
}

void QuizStatements::abandonWrites()
{
    // Does nothing after finishWrites(), which has already ended the transaction.
    if (!m_transaction)
        return;
    m_statements.finishAll();
    m_inserts.reset();
    m_transaction.reset(); // not committed: rolled back
    m_writeError.clear();
    endLockWait();
}

QVariant QuizStatements::readValue(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    const QVariant value = query.next() ? query.value(0) : QVariant();
    checkRead(query);
    query.finish();
    return value;
}

int QuizStatements::readInt(const QString &statement, const QVariantList &values) const
{
    return readValue(statement, values).toInt();
}

QString QuizStatements::readText(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    // No row gives a null QString, a NULL column an empty one that is not null, so isNull() can
    // tell them apart.
    const QString text = query.next() ? textOrEmpty(query.value(0)) : QString();
    checkRead(query);
    query.finish();
    return text;
}

qint64 QuizStatements::readId(const QString &statement, const QVariantList &values) const
{
    return readValue(statement, values).toLongLong();
}

QList<qint64> QuizStatements::readIds(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    QList<qint64> result;
    // next() is false at the end and on a failure alike; only checkRead() tells which, and the ids
    // read so far are returned either way.
    while (query.next())
        result.append(query.value(0).toLongLong());
    checkRead(query);
    query.finish();
    return result;
}

QStringList QuizStatements::readTexts(const QString &statement, const QVariantList &values) const
{
    QSqlQuery &query = run(statement, values);
    QStringList result;
    // A NULL keeps its place: rows "a", NULL, "b" give three entries, the second empty.
    while (query.next())
        result.append(textOrEmpty(query.value(0)));
    checkRead(query);
    query.finish();
    return result;
}
