// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/transactionguard.h"

#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

// Construction can fail without throwing, so isActive() has to be checked before writing; when it
// is false, errorText() holds the reason.
TransactionGuard::TransactionGuard(const QSqlDatabase &db, const QLoggingCategory &log,
                                   const std::function<void(int waitedMs)> &waiting)
    : m_db(db), m_log(log)
{
    const SqlDialect dialect = SqlDialect::of(db);
    for (const QString &statement : dialect.beginWrite()) {
        m_active = run(statement);
        if (!m_active)
            return;
    }
    // An empty statement means there is no turn to take. The transaction is already open here, so
    // a failed wait has to end it with a rollback, which keeps the wait's error text.
    const QString takeTurn = dialect.takeWritersTurn();
    if (!takeTurn.isEmpty() && !waitForTurn(takeTurn, waiting))
        rollback();
}

bool TransactionGuard::waitForTurn(const QString &takeTurn, const std::function<void(int)> &waiting)
{
    QElapsedTimer waited;
    waited.start();
    QSqlQuery query(m_db);
    while (true) {
        // A statement that runs but returns no row counts as a failure too, not as a turn still
        // taken.
        if (!query.exec(takeTurn) || !query.next()) {
            m_errorText = errorSentence(query.lastError());
            logSqlFailure(m_log, takeTurn, query.lastError());
            return false;
        }
        if (query.value(0).toBool())
            return true;
        // The limit is checked only after an unsuccessful try, so the turn is tried at least once.
        // For the message, 120000 ms / 60000 gives 2 minutes.
        if (waited.elapsed() >= SqlDialect::writersWaitMs) {
            const int minutes = SqlDialect::writersWaitMs / 60000;
            m_errorText = QCoreApplication::translate(
                "TransactionGuard",
                "Another program has been writing to the question bank for %n minute(s); try again when it "
                "has finished.",
                nullptr, minutes);
            return false;
        }
        // The callback runs on this thread between two tries, so a slow one delays the next try.
        if (waiting)
            waiting(int(waited.elapsed()));
        QThread::msleep(50);
    }
}

TransactionGuard::~TransactionGuard()
{
    // After a successful commit this does nothing, because m_active is already false.
    rollback();
}

bool TransactionGuard::commit()
{
    if (!m_active)
        return false;
    // A COMMIT that fails can leave the transaction open, so it is rolled back here rather than
    // kept until destruction.
    if (!run(QStringLiteral("COMMIT"))) {
        rollback();
        return false;
    }
    m_active = false;
    return true;
}

void TransactionGuard::rollback()
{
    if (!m_active)
        return;
    // A failing ROLLBACK would overwrite m_errorText through run(); the caller needs the earlier
    // error, which is the cause.
    const QString firstError = m_errorText;
    run(QStringLiteral("ROLLBACK"));
    m_errorText = firstError;
    m_active = false;
}

bool TransactionGuard::run(const QString &statement)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    m_errorText = errorSentence(query.lastError());
    logSqlFailure(m_log, statement, query.lastError());
    return false;
}
