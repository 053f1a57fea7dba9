// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"
#include "common/core/preparedstatements.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class LockWaitWatch;
class QSqlError;
class RowReader;
class RowWriter;
class TransactionGuard;

// The quiz's connection to its bank and how its statements run there: each prepared once, a read that
// fails noted rather than thrown, the writes between beginWrites() and finishWrites() one transaction,
// and a wait for another program's lock told to whoever shows the bank.
class QuizStatements
{
public:
    explicit QuizStatements(const BankAddress &address);
    ~QuizStatements();
    QuizStatements(const QuizStatements &) = delete;
    QuizStatements &operator=(const QuizStatements &) = delete;

    const QSqlDatabase &database() const { return m_connection.database(); }

    // A read that fails outside a write (a damaged file, a lock held too long) gives 0, an empty text or
    // an empty list, as any read that finds nothing; SQLite's message of the first such failure is kept
    // until it is taken, and the handler is called when it is noted.
    void setReadFailureHandler(std::function<void()> handler) { m_readFailureHandler = std::move(handler); }
    QString takeReadFailure();
    // Called with true when a statement waits for another program's lock, again while it waits, and with
    // false once that statement is done.
    void setLockWaitHandler(std::function<void(bool waiting)> handler);
    void endLockWait() const;

    // The writes between these two calls are one transaction. Once a statement fails the rest are
    // skipped and finishWrites() rolls everything back; it returns SQLite's message of the failure,
    // or an empty text when all was committed.
    void beginWrites();
    QString finishWrites();
    // Ends the transaction, rolling back every write since beginWrites().
    void abandonWrites();
    bool writing() const { return m_transaction != nullptr; }

    // Runs a statement prepared once per connection; the caller reads it, then it is finished.
    QSqlQuery &run(const QString &statement, const QVariantList &values = {}) const;
    // Runs a statement once, unprepared, as a server takes a table's making; within a write a failure
    // fails the write.
    void execute(const QString &statement);
    // Inserts a row; within a write transaction without the driver's conversions.
    void insert(const QString &statement, const QVariantList &values);
    // The first value of the first row; 0 or an empty text when there is none. NULL reads as empty.
    int readInt(const QString &statement, const QVariantList &values = {}) const;
    QString readText(const QString &statement, const QVariantList &values = {}) const;
    qint64 readId(const QString &statement, const QVariantList &values = {}) const;
    // The first value of every row.
    QList<qint64> readIds(const QString &statement, const QVariantList &values = {}) const;
    QStringList readTexts(const QString &statement, const QVariantList &values = {}) const;
    // Notes a failed read: within a write it fails the write, else it is kept for takeReadFailure().
    void checkRead(const QSqlQuery &query) const;
    void checkRead(const RowReader &rows) const;
    // A column's text: NULL, which QSqlQuery gives as a null QString, reads as an empty text.
    static QString textOrEmpty(const QVariant &value);
    // Ends every statement, so that none holds the file.
    void finishAll() const { m_statements.finishAll(); }

private:
    // The first value of the first row, invalid when there is none.
    QVariant readValue(const QString &statement, const QVariantList &values) const;
    void noteReadFailure(const QSqlError &error) const;
    void startLockWait() const;

    BankConnection::Scoped m_connection;
    mutable PreparedStatements m_statements;
    std::unique_ptr<TransactionGuard> m_transaction;
    // The inserts of a transaction: many rows of a few statements.
    std::unique_ptr<RowWriter> m_inserts;
    mutable QString m_writeError;
    mutable QString m_readFailure;
    std::function<void()> m_readFailureHandler;
    std::function<void(bool)> m_lockWaitHandler;
    std::unique_ptr<LockWaitWatch> m_lockWaitWatch;
    mutable bool m_lockWaiting = false;
};
