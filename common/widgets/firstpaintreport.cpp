// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/firstpaintreport.h"

#include <QApplication>
#include <QEvent>
#include <QTextStream>

#include <chrono>

namespace FirstPaintReport {

namespace {

// Reports when the first window paint happens, then ends the program. installIfAsked sets a Watch
// as a filter on the application, through which the events of the main thread's objects pass. The
// first paint event queues the printing and the exit, and m_reported keeps later paints from
// queueing them again.
class Watch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            // After this paint, so that the window's first paint is whole.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    const auto now = std::chrono::system_clock::now().time_since_epoch();
                    QTextStream(stdout)
                        << qint64(std::chrono::duration_cast<std::chrono::microseconds>(now).count())
                        << Qt::endl;
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reported = false;
};

} // namespace

void installIfAsked()
{
    if (qEnvironmentVariableIsEmpty("LUMORA_REPORT_FIRST_PAINT") || !qApp)
        return;
    // The application is the parent and deletes the filter with itself.
    qApp->installEventFilter(new Watch(qApp));
}

} // namespace FirstPaintReport
