// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/widgets/countdownclock.h"

#include <QList>
#include <QPointer>
#include <QtGlobal>

// A countdown clock that moves only when the test says so.
class ManualClock : public CountdownClock
{
public:
    using CountdownClock::CountdownClock;

    void start(int milliseconds) override
    {
        m_remaining = milliseconds;
        m_sinceTick = 0;
        m_running = true;
    }
    void stop() override { m_running = false; }
    int remainingTime() const override { return m_running ? m_remaining : -1; }

    // Ticks at every whole second since the start and expires at the deadline, as real time would.
    void advance(int milliseconds)
    {
        while (milliseconds > 0 && m_running) {
            const int step = qMin(qMin(milliseconds, m_remaining), 1000 - m_sinceTick);
            milliseconds -= step;
            m_remaining -= step;
            m_sinceTick += step;
            if (m_remaining == 0) {
                m_running = false;
                emit expired();
            } else if (m_sinceTick == 1000) {
                m_sinceTick = 0;
                emit ticked();
            }
        }
    }

private:
    int m_remaining = 0;
    int m_sinceTick = 0;
    bool m_running = false;
};

// While it lives, every new countdown runs on a manual clock that advance() moves.
class ManualTime
{
public:
    ManualTime()
    {
        CountdownClock::setFactory([this](QObject *parent) {
            auto *clock = new ManualClock(parent);
            m_clocks.append(clock);
            return clock;
        });
    }
    ~ManualTime() { CountdownClock::setFactory({}); }
    ManualTime(const ManualTime &) = delete;
    ManualTime &operator=(const ManualTime &) = delete;

    void advance(int milliseconds)
    {
        const QList<QPointer<ManualClock>> clocks = m_clocks;
        for (const QPointer<ManualClock> &clock : clocks) {
            if (clock)
                clock->advance(milliseconds);
        }
    }

private:
    QList<QPointer<ManualClock>> m_clocks;
};
