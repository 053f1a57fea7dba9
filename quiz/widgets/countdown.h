// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class CountdownClock;
class QLCDNumber;

// Times one question: shows the remaining seconds, signals the end of the allowed time and tells how
// many seconds were used.
class Countdown : public QWidget
{
    Q_OBJECT
public:
    explicit Countdown(QWidget *parent = nullptr);

signals:
    void timeout();

public slots:
    void start(int countdownTime);
    void restart();
    void stop();
    void showRemainingTime();
    // Whole seconds since the last start; the full allowed time once the countdown has stopped.
    int getUsedTime();

private:
    QLCDNumber *display;
    CountdownClock *clock;
    int allowedTime = 0; // milliseconds
};
