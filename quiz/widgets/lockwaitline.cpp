// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/lockwaitline.h"

#include <QGuiApplication>
#include <QLayout>

// Shows or hides the waiting message together with the wait cursor, acting only when the state
// changes.
LockWaitLine::LockWaitLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lockWait"));
    setText(tr("Waiting for another program that is using the question bank ..."));
    setMargin(6);
    hide();
}

void LockWaitLine::setWaiting(bool waiting)
{
    // Qt stacks override cursors: a second true would push another one, which a single false could
    // not remove.
    if (waiting == shown)
        return;
    shown = waiting;
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    setVisible(waiting);
    if (waiting && parentWidget()) {
        // The line needs its place in the layout before the repaint draws it.
        if (QLayout *layout = parentWidget()->layout())
            layout->activate();
        window()->repaint();
    }
}
