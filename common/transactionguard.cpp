/*
 * Opens an immediate write transaction on construction and rolls it back on destruction unless
 * commit() succeeded. m_active records whether a transaction is still owed an end, so repeated
 * rollbacks do nothing.
 */
#include "transactionguard.h"

#include <QSqlError>
#include <QSqlQuery>

TransactionGuard::TransactionGuard(const QSqlDatabase &db) : m_db(db)
{
    m_active = run(QStringLiteral("BEGIN IMMEDIATE"));
}

TransactionGuard::~TransactionGuard()
{
    rollback();
}

bool TransactionGuard::commit()
{
    if (!m_active)
        return false;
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
    // Kept so that a failing ROLLBACK does not hide the original error.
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
    m_errorText = query.lastError().text();
    return false;
}
