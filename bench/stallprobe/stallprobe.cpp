// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a real program (LD_PRELOAD), this measures how long its window thread goes without
// handling events: from the start of the application up to the first time the event loop runs, then for
// each button that STALLPROBE_CLICKS names (object names, separated by spaces), from its click until the
// window has been left alone for STALLPROBE_SETTLE_MS milliseconds (500 unless set). Clicks are the
// program's own button clicks, in its own thread, so whatever a user's click runs is counted. At the end
// it prints "stallprobe NAME=MS ..." on standard error, the first being "launch", and quits the program.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

class StallProbe : public QObject
{
public:
    StallProbe()
    {
        m_clicks = qEnvironmentVariable("STALLPROBE_CLICKS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const int settle = qEnvironmentVariableIntValue("STALLPROBE_SETTLE_MS", &ok);
        m_settleMs = ok ? settle : 500;
        m_sinceTick.start();
        m_sinceAction.start();
        m_heartbeat.setInterval(1);
        connect(&m_heartbeat, &QTimer::timeout, this, &StallProbe::tick);
        m_heartbeat.start();
    }

private:
    void tick()
    {
        m_worstMs = std::max(m_worstMs, m_sinceTick.nsecsElapsed() / 1e6);
        m_sinceTick.start();
        if (m_sinceAction.elapsed() < m_settleMs)
            return;
        m_report += QStringLiteral(" %1=%2").arg(m_action).arg(m_worstMs, 0, 'f', 1);
        if (m_clicks.isEmpty()) {
            std::fprintf(stderr, "stallprobe%s\n", qPrintable(m_report));
            std::fflush(stderr);
            m_heartbeat.stop();
            QCoreApplication::exit(0);
            return;
        }
        m_action = m_clicks.takeFirst();
        QAbstractButton *button = visibleButton(m_action);
        if (!button) {
            std::fprintf(stderr, "stallprobe: no visible button %s\n", qPrintable(m_action));
            QCoreApplication::exit(3);
            return;
        }
        m_worstMs = 0;
        m_sinceAction.start();
        button->click(); // inside this tick: the next tick's gap holds all it does
    }

    static QAbstractButton *visibleButton(const QString &name)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>(name)) {
                if (button->isVisible() && button->isEnabled())
                    return button;
            }
        }
        return nullptr;
    }

    QStringList m_clicks;
    int m_settleMs = 500;
    QString m_action = QStringLiteral("launch");
    QString m_report;
    QTimer m_heartbeat;
    QElapsedTimer m_sinceTick;
    QElapsedTimer m_sinceAction;
    double m_worstMs = 0;
};

// Called as the program's QApplication is made: the gap up to the first tick is its start.
void startProbe()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        new StallProbe; // lives as long as the process
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
