// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/bankaddress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

// Watches one bank for what other connections commit, on a thread of its own, so that a slow or
// unreachable server never holds up whoever shows the bank. A file is watched through a kept
// connection's data_version, which also sees commits still held in a write-ahead log; a server through
// the bank's change counter (SqlDialect::changeCounter), which moves only when the bank's own tables
// change. A look that fails means "unknown", never "changed".
class BankWatch : public QObject
{
    Q_OBJECT
public:
    explicit BankWatch(const BankAddress &address, QObject *parent = nullptr);
    ~BankWatch() override;
    BankWatch(const BankWatch &) = delete;
    BankWatch &operator=(const BankWatch &) = delete;

    // Looks at the bank once more, waits for the look, and returns how many changes the watch has seen.
    // Taken right before a read begins, the read holds at least every change counted. A look that gets no
    // answer within a few seconds is not waited for further: the count is then as far as it got, and a
    // change it misses is reported later. Any thread but the watch's own may call it.
    quint64 settle();
    // Looks about every interval from now on, and says when a look gets no answer for long.
    void start(int intervalMs = 1000);

signals:
    // Another connection has committed to the bank: changes is the new count.
    void changed(quint64 changes);
    // A look failed: whether the bank changed is not known until it can be reached again.
    void unreachable(const QString &reason);
    void reachable();

private:
    struct Look;

    // Run on the watch's thread.
    void look();
    void lookNow();
    // Runs on the owner's thread: a look that hangs, as on a server that went silent, is said.
    void checkForSilence();

    const BankAddress m_address;
    QThread m_thread;
    QObject *m_inThread;          // the watch thread's receiver of work
    std::unique_ptr<Look> m_look; // used on the watch thread only
    std::atomic<quint64> m_changes{0};
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lookStartedMs{-1}; // on m_clock; -1 while no look runs
    std::atomic<bool> m_saidSilent{false};
    QTimer m_silenceCheck;
};
