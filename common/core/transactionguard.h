// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

class QLoggingCategory;

// A write transaction that rolls back unless committed; it starts as SqlDialect::beginWrite says.
class TransactionGuard
{
public:
    // Failures are logged to log, which must outlive this object. On a server, while another writer has
    // its turn, waiting is called about every 50 ms with the milliseconds waited so far (a file's wait is
    // LockWaitWatch's).
    TransactionGuard(const QSqlDatabase &db, const QLoggingCategory &log,
                     const std::function<void(int waitedMs)> &waiting = {});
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
    // Tries the writers' turn until it is free, or past SqlDialect::writersWaitMs.
    bool waitForTurn(const QString &takeTurn, const std::function<void(int)> &waiting);

    QSqlDatabase m_db;
    const QLoggingCategory &m_log;
    bool m_active = false;
    QString m_errorText;
};
