// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitest.h"

namespace GuiTest {

// Drives widgets for tests, finding buttons and labels through child(), which fails the test when
// the name is missing. flushDeletes() carries out pending deleteLater() calls, a null receiver
// standing for all objects of the thread; leftOverWindows() does this first so that windows
// already due for deletion aren't counted.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(const QWidget *parent, const QString &button)
{
    if (auto *found = child<QAbstractButton>(parent, button))
        found->click();
}

void clickRow(QAbstractItemView *view, int row)
{
    // A row scrolled out of view has no point inside the viewport to click.
    view->scrollTo(view->model()->index(row, 0));
    const QRect line = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(line.left() + line.width() / 2, line.center().y()));
}

QString labelText(const QWidget *parent, const QString &label)
{
    const QLabel *found = child<QLabel>(parent, label);
    return found ? found->text() : QString();
}

QStringList leftOverWindows()
{
    flushDeletes();
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets())
        names.append(QString::fromLatin1(window->metaObject()->className()));
    return names;
}

} // namespace GuiTest
