#include "common/core/transactionguard.h"

#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"

#include <QSqlError>
#include <QSqlQuery>

TransactionGuard::TransactionGuard(const QSqlDatabase &db, const QLoggingCategory &log) : m_db(db), m_log(log)
{
    for (const QString &statement : SqlDialect::of(db).beginWrite()) {
        m_active = run(statement);
        if (!m_active)
            break;
    }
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
