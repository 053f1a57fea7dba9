// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/countdown.h"

#include "quiz/widgets/countdownclock.h"

#include <QGridLayout>
#include <QLabel>
#include <QLCDNumber>

Countdown::Countdown(QWidget *parent)
    : QWidget(parent), display(new QLCDNumber(2, this)), clock(CountdownClock::create(this))
{
    auto *layout = new QGridLayout(this);
    auto *caption = new QLabel(tr("Time: "), this);
    QFont bold = caption->font();
    bold.setWeight(QFont::Bold);
    caption->setFont(bold);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(display, 0, 1);
    display->setSegmentStyle(QLCDNumber::Flat);
    display->setMinimumSize(72, 40);

    // The clock has stopped when it expires, before any receiver the quiz connects runs.
    connect(clock, &CountdownClock::expired, this, &Countdown::timeout);
    connect(clock, &CountdownClock::ticked, this, &Countdown::showRemainingTime);
}

void Countdown::start(int countdownTime)
{
    allowedTime = countdownTime * 1000;
    restart();
}

void Countdown::restart()
{
    clock->start(allowedTime);
    showRemainingTime();
}

void Countdown::stop()
{
    clock->stop();
}

void Countdown::showRemainingTime()
{
    display->display(clock->remainingTime() / 1000);
}

int Countdown::getUsedTime()
{
    // A stopped clock reports -1 remaining, which makes this the full allowed time.
    return (allowedTime - clock->remainingTime()) / 1000;
}
