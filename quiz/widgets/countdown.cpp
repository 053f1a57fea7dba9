#include "quiz/widgets/countdown.h"

#include <QGridLayout>
#include <QLabel>
#include <QLCDNumber>
#include <QTimer>

Countdown::Countdown(QWidget *parent)
    : QWidget(parent), display(new QLCDNumber(2, this)), countdownTimer(new QTimer(this)),
      displayTimer(new QTimer(this))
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
    displayTimer->setInterval(1000);

    // Order matters: at expiry both timers are stopped before any receiver the quiz connects runs.
    connect(countdownTimer, &QTimer::timeout, countdownTimer, &QTimer::stop);
    connect(countdownTimer, &QTimer::timeout, this, &Countdown::timeout);
    connect(displayTimer, &QTimer::timeout, this, &Countdown::showRemainingTime);
    connect(displayTimer, &QTimer::timeout, displayTimer, qOverload<>(&QTimer::start));
    connect(this, &Countdown::timeout, displayTimer, &QTimer::stop);
}

void Countdown::start(int countdownTime)
{
    countdownTimer->setInterval(countdownTime * 1000);
    countdownTimer->start();
    showRemainingTime();
    displayTimer->start();
}

void Countdown::restart()
{
    countdownTimer->start();
    showRemainingTime();
    displayTimer->start();
}

void Countdown::stop()
{
    if (countdownTimer->isActive())
        countdownTimer->stop();
    if (displayTimer->isActive())
        displayTimer->stop();
}

void Countdown::showRemainingTime()
{
    display->display(countdownTimer->remainingTime() / 1000);
}

int Countdown::getUsedTime()
{
    // A stopped timer reports -1 remaining, which makes this the full allowed time.
    return (countdownTimer->interval() - countdownTimer->remainingTime()) / 1000;
}
