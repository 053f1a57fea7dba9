/*
 * Pushes an override cursor and repaints the status bar directly, because blocking work lets no
 * paint event through; destruction pops that cursor again.
 */
#include "editor/ui/busyindicator.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>

BusyIndicator::BusyIndicator(QMainWindow *window, const QString &message) : window(window)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    window->statusBar()->showMessage(message);
    window->statusBar()->repaint();
}

BusyIndicator::~BusyIndicator()
{
    window->statusBar()->clearMessage();
    QGuiApplication::restoreOverrideCursor();
}
