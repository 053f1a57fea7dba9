#pragma once

#include <QSqlDatabase>
#include <QString>

class QLoggingCategory;

// A write transaction that rolls back unless committed; it starts as SqlDialect::beginWrite says.
class TransactionGuard
{
public:
    // Failures are logged to log, which must outlive this object.
    TransactionGuard(const QSqlDatabase &db, const QLoggingCategory &log);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();
    // SQLite's message for the last failed step.
    QString errorText() const { return m_errorText; }

private:
    bool run(const QString &statement);

    QSqlDatabase m_db;
    const QLoggingCategory &m_log;
    bool m_active = false;
    QString m_errorText;
};
