// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankwatch.h"

#include "common/core/bankconnection.h"
#include "common/core/responsetables.h"
#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

#include <optional>

namespace {

// How long a read waits for the look before it, and how long a look may go unanswered before it is said.
constexpr int settleWaitMs = 3000;
constexpr int silenceMs = 5000;

} // namespace

struct BankWatch::Look
{
    std::unique_ptr<BankConnection::Scoped> connection;
    std::unique_ptr<QTimer> timer;
    // The last value read. A file's data_version belongs to its connection: after a new connection
    // nothing can be told from it, and the first value counts as a change.
    std::optional<qint64> value;
    // A file's counts of commits at the last look, where they can be told.
    std::optional<ResponseTables::CommitCounts> counts;
    QString failure; // why the last look failed; empty while the bank can be reached
    bool looked = false;
};

BankWatch::BankWatch(const BankAddress &address, QObject *parent)
    : QObject(parent), m_address(address), m_inThread(new QObject), m_look(std::make_unique<Look>())
{
    m_thread.setObjectName(QStringLiteral("bank watch"));
    m_inThread->moveToThread(&m_thread);
    m_thread.start();
    m_clock.start();
    connect(&m_silenceCheck, &QTimer::timeout, this, &BankWatch::checkForSilence);
}

BankWatch::~BankWatch()
{
    // The connection and the timer belong to the watch's thread and end there.
    QMetaObject::invokeMethod(
        m_inThread, [this] { m_look.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_inThread;
}

quint64 BankWatch::settle()
{
    auto looked = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(m_inThread, [this, looked] {
        look();
        looked->release();
    });
    looked->tryAcquire(1, settleWaitMs);
    return m_changes;
}

void BankWatch::checkForSilence()
{
    const qint64 started = m_lookStartedMs;
    if (started < 0 || m_clock.elapsed() - started < silenceMs || m_saidSilent.exchange(true))
        return;
    const QString bank =
        m_address.isServer() ? m_address.display() : QDir::toNativeSeparators(m_address.path());
    const int seconds = silenceMs / 1000;
    emit unreachable(
        QCoreApplication::translate("BankWatch", "%1 has not answered for %n second(s).", nullptr, seconds)
            .arg(bank));
}

void BankWatch::start(int intervalMs)
{
    QMetaObject::invokeMethod(m_inThread, [this, intervalMs] {
        m_look->timer = std::make_unique<QTimer>();
        connect(m_look->timer.get(), &QTimer::timeout, m_inThread, [this] { look(); });
        m_look->timer->start(intervalMs);
    });
    m_silenceCheck.start(1000);
}

void BankWatch::look()
{
    m_lookStartedMs = m_clock.elapsed();
    lookNow();
    m_lookStartedMs = -1;
}

void BankWatch::lookNow()
{
    Look &state = *m_look;
    QString failure;
    std::optional<qint64> value;
    std::optional<ResponseTables::CommitCounts> counts;
    // A file that was removed or renamed would go on being read through the kept connection.
    if (!m_address.isServer() && !QFileInfo::exists(m_address.path())) {
        failure = QCoreApplication::translate("BankWatch", "%1 is no longer there.")
                      .arg(QDir::toNativeSeparators(m_address.path()));
        state.connection.reset();
        state.value.reset();
    } else {
        if (!state.connection) {
            state.connection = std::make_unique<BankConnection::Scoped>(m_address, QStringLiteral("watch"));
            if (!m_address.isServer())
                state.value.reset();
        }
        const QSqlDatabase &db = state.connection->database();
        QSqlQuery query(db);
        // A file's version and its counts of commits read in one read, while no writer can commit.
        const bool file = !m_address.isServer() && db.isOpen() && query.exec(QStringLiteral("BEGIN"));
        if (file)
            counts = ResponseTables::commitCounts(db);
        if (db.isOpen() && query.exec(SqlDialect::of(db).changeCounter()) && query.next())
            value = query.value(0).toLongLong();
        if (file && value) {
            query.finish();
            if (!query.exec(QStringLiteral("COMMIT")))
                value.reset();
        }
        if (!value) {
            failure = db.isOpen() ? errorSentence(query.lastError()) : errorSentence(db.lastError());
            // A connection the server dropped is made anew at the next look.
            query = QSqlQuery();
            state.connection.reset();
        }
    }
    const bool firstLook = !state.looked;
    state.looked = true;
    if (!failure.isEmpty()) {
        if (failure != state.failure)
            emit unreachable(failure);
        state.failure = failure;
        return;
    }
    const bool wasUnreachable = !state.failure.isEmpty() || m_saidSilent.exchange(false);
    state.failure.clear();
    // Without a value to compare with, only the very first look knows that nothing was missed.
    const bool moved = state.value ? *state.value != *value : !firstLook;
    state.value = value;
    // The quiz keeping results changes no question: commits that all did only that are no change.
    const bool resultsOnly =
        moved && state.counts && counts && counts->file != state.counts->file &&
        counts->file - state.counts->file == counts->resultsOnly - state.counts->resultsOnly;
    state.counts = counts;
    if (wasUnreachable)
        emit reachable();
    if (moved && !resultsOnly)
        emit changed(++m_changes);
}
