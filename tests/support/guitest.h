// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Finding and driving the programs' real widgets in GUI tests.
namespace GuiTest {

// Screens and windows closed with deleteLater are gone after this.
void flushDeletes();

// The screen of this class on display in owner: its one visible direct child of that class.
template <class Screen> Screen *onDisplay(const QWidget &owner)
{
    flushDeletes();
    Screen *found = nullptr;
    for (Screen *screen : owner.findChildren<Screen *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!screen->isVisible())
            continue;
        if (found)
            return nullptr;
        found = screen;
    }
    return found;
}

// A named child widget; a missing one fails the test where it is used.
template <class Child> Child *child(const QWidget *parent, const QString &name)
{
    Child *found = parent->findChild<Child *>(name);
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no child %1").arg(name)), __FILE__, __LINE__);
    return found;
}

// A button's own click: a mouse click would land by a layout that the offscreen window has not
// updated yet after a screen showed or hid parts of itself.
void click(const QWidget *parent, const QString &button);
QString labelText(const QWidget *parent, const QString &label);

// A mouse click on the text of a list's row, as a user aims at it.
void clickRow(QAbstractItemView *view, int row);

// The visible top-level windows of this class, in no particular order.
template <class Window> QList<Window *> openWindows()
{
    QList<Window *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

// Every top-level widget that still exists, by class name; a test leaves none behind.
QStringList leftOverWindows();

} // namespace GuiTest

// For cleanup(): fails the test that left a window behind.
#define VERIFY_NO_WINDOW_LEFT()                                                                              \
    do {                                                                                                     \
        const QStringList windowsLeft = GuiTest::leftOverWindows();                                          \
        QVERIFY2(windowsLeft.isEmpty(), qPrintable(QStringLiteral("windows left behind: ") +                 \
                                                   windowsLeft.join(QStringLiteral(", "))));                 \
    } while (false)
