// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <functional>

// How far a long read or save of the bank has come: set by the thread doing it, read by any other.
// The work goes through numbered steps, each counting from 0 to its own total.
class WorkProgress
{
public:
    // Starts a step; a total of 0 means its length is not known.
    void startStep(int step, qint64 total)
    {
        m_done.store(0, std::memory_order_relaxed);
        m_total.store(total, std::memory_order_relaxed);
        m_step.store(step, std::memory_order_relaxed);
    }
    void advance(qint64 count = 1) { m_done.fetch_add(count, std::memory_order_relaxed); }

    int step() const { return m_step.load(std::memory_order_relaxed); }
    qint64 done() const { return m_done.load(std::memory_order_relaxed); }
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }

private:
    std::atomic<int> m_step{0};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
};

// Carries out work that reports to progress; steps names what each step does, for whoever shows it.
// Returns when the work is done. The work touches nothing of the calling thread's but what it was
// given, so a runner may carry it out on another thread.
using WorkRunner = std::function<void(const QStringList &steps, const WorkProgress &progress,
                                      const std::function<void()> &work)>;

// Carries out the work at once on the calling thread.
inline void runHere(const QStringList &, const WorkProgress &, const std::function<void()> &work)
{
    work();
}
