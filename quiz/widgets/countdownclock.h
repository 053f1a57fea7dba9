// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

// The time source of a Countdown: a deadline that expires once, and a tick every second while it runs.
// Tests install a clock of their own, so that a countdown runs without waiting in real time.
class CountdownClock : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts the deadline anew, milliseconds from now, and the ticks with it.
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    // Milliseconds until the deadline; -1 once stopped or expired.
    virtual int remainingTime() const = 0;

    // A clock on real time, unless a factory is installed.
    static CountdownClock *create(QObject *parent);
    using Factory = std::function<CountdownClock *(QObject *parent)>;
    // An empty factory restores real time.
    static void setFactory(Factory factory);

signals:
    // The deadline has passed; the clock has stopped before this is emitted.
    void expired();
    void ticked();
};
