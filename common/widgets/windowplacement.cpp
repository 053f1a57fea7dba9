// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/windowplacement.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

const QString geometryKey = QStringLiteral("window/geometry");

} // namespace

WindowPlacement::WindowPlacement(QWidget *window, const QString &program) : window(window), program(program)
{
    // Qt moves a saved place that no screen shows any more back onto a screen.
    if (!window->restoreGeometry(settings().value(geometryKey).toByteArray()))
        fitToScreen();
}

WindowPlacement::~WindowPlacement()
{
    QSettings store = settings();
    store.setValue(geometryKey, window->saveGeometry());
}

QSettings WindowPlacement::settings() const
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lumora"), program);
}

void WindowPlacement::fitToScreen()
{
    const QRect free = window->screen()->availableGeometry();
    // Room for the frame and a margin, on a small screen or a large scale factor alike.
    const QSize fitting =
        window->size().boundedTo(free.size() * 17 / 20).expandedTo(window->minimumSizeHint());
    window->resize(fitting);
    window->move(free.center() - window->rect().center());
}
