#include "tests/support/guitest.h"

namespace GuiTest {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(const QWidget *parent, const QString &button)
{
    if (auto *found = child<QAbstractButton>(parent, button))
        found->click();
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
