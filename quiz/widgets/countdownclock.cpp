// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/countdownclock.h"

#include <QTimer>

namespace {

// Provides the clock that create returns: one made by the installed factory, or else one that runs
// on two QTimers. The factory is a function-local static, built at first use, and is read at each
// create, so setFactory affects only clocks created later.
CountdownClock::Factory &factory()
{
    static CountdownClock::Factory instance;
    return instance;
}

class TimerClock : public CountdownClock
{
public:
    explicit TimerClock(QObject *parent) : CountdownClock(parent)
    {
        deadline.setSingleShot(true);
        ticks.setInterval(1000);
        connect(&deadline, &QTimer::timeout, this, [this] {
            // Ticks stop before the signal, so a receiver may call start from expired; stopping
            // afterwards would end the new ticks.
            ticks.stop();
            emit expired();
        });
        connect(&ticks, &QTimer::timeout, this, &CountdownClock::ticked);
    }

    void start(int milliseconds) override
    {
        deadline.start(milliseconds);
        ticks.start();
    }

    void stop() override
    {
        deadline.stop();
        ticks.stop();
    }

    int remainingTime() const override { return deadline.remainingTime(); }

private:
    QTimer deadline;
    QTimer ticks;
};

} // namespace

CountdownClock *CountdownClock::create(QObject *parent)
{
    return factory() ? factory()(parent) : new TimerClock(parent);
}

void CountdownClock::setFactory(Factory newFactory)
{
    factory() = std::move(newFactory);
}
