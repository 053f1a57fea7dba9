// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/taborder.h"

#include <QWidget>

namespace {

// setTabOrder ignores a widget without focus of its own, even when its focus proxy has it.
QWidget *focusTaker(QWidget *widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

} // namespace

void chainTabOrder(const QList<QWidget *> &widgets)
{
    for (int i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(focusTaker(widgets.at(i - 1)), focusTaker(widgets.at(i)));
}
