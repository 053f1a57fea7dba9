// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/accessibilityaudit.h"

#include "common/widgets/focusringstyle.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QWidget>

namespace AccessibilityAudit {

namespace {

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
}

bool isReachable(const QWidget *widget, const QWidget *window)
{
    return widget->isVisibleTo(window) && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

bool isColour(const QVariant &value)
{
    return value.canConvert<QColor>() || value.canConvert<QBrush>();
}

// A row has no name when neither its accessible text nor its shown text says anything.
QString rowName(const QModelIndex &index)
{
    const QString accessible = index.data(Qt::AccessibleTextRole).toString();
    return accessible.isEmpty() ? index.data(Qt::DisplayRole).toString() : accessible;
}

} // namespace

QStringList unnamedControls(const QWidget *window)
{
    QStringList found;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isReachable(widget, window))
            continue;
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
        const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            found.append(describe(widget));
        // On Linux a combo box is called by its value; what it is comes only from the label it is the
        // buddy of.
        if (qobject_cast<const QComboBox *>(widget) && accessible &&
            accessible->relations(QAccessible::Label).isEmpty())
            found.append(describe(widget) + QStringLiteral(" has no label"));
        // A radio button that is not exclusive by itself is said to be a check box.
        if (qobject_cast<const QRadioButton *>(widget) && accessible &&
            accessible->role() != QAccessible::RadioButton)
            found.append(describe(widget) + QStringLiteral(" is not said to be a radio button"));
    }
    return found;
}

QStringList rowsWithoutWords(const QWidget *window)
{
    QStringList found;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!model || !view->isVisibleTo(window))
            continue;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            const bool coloured =
                isColour(index.data(Qt::DecorationRole)) || isColour(index.data(Qt::ForegroundRole));
            if (rowName(index).trimmed().isEmpty())
                found.append(QStringLiteral("%1 row %2 has no name").arg(describe(view)).arg(row));
            else if (coloured && index.data(Qt::AccessibleDescriptionRole).toString().isEmpty())
                found.append(QStringLiteral("%1 row %2 is said by colour only").arg(describe(view)).arg(row));
        }
    }
    return found;
}

QStringList windowWithoutName(const QWidget *window)
{
    const QWidget *top = window->window();
    return top->windowTitle().trimmed().isEmpty()
               ? QStringList{describe(top) + QStringLiteral(" has no title")}
               : QStringList();
}

QStringList focusWithoutIndicator(const QWidget *window)
{
    // The style both programs start with.
    if (!qobject_cast<FocusRingStyle *>(QApplication::style()))
        FocusRingStyle::install();
    QWidget *top = const_cast<QWidget *>(window)->window();
    QApplication::setActiveWindow(top);
    // As after a press of Tab: the focus is drawn for the keyboard.
    top->setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget *focusedBefore = QApplication::focusWidget();
    QStringList found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isReachable(widget, window) || !widget->isEnabled() || !widget->isVisible())
            continue;
        widget->setFocus(Qt::TabFocusReason);
        if (!widget->hasFocus())
            continue;
        // A mark may lie just outside the control.
        const QRect around = QRect(widget->mapTo(top, QPoint()), widget->size()).adjusted(-3, -3, 3, 3);
        const QImage focused = top->grab(around).toImage();
        widget->clearFocus();
        if (focused == top->grab(around).toImage())
            found.append(describe(widget) + QStringLiteral(" shows no focus"));
    }
    if (focusedBefore)
        focusedBefore->setFocus(Qt::OtherFocusReason);
    return found;
}

QStringList findings(const QWidget *window)
{
    return unnamedControls(window) + rowsWithoutWords(window) + windowWithoutName(window) +
           focusWithoutIndicator(window);
}

} // namespace AccessibilityAudit
