// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/bankdocks.h"

#include "editor/ui/checkpanel.h"
#include "editor/ui/findpanel.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTabBar>

namespace {

QDockWidget *dock(QMainWindow *window, const QString &title, const QString &name, QWidget *panel)
{
    auto *widget = new QDockWidget(title, window);
    widget->setObjectName(name);
    widget->setWidget(panel);
    widget->hide();
    // Beside the lists: a small screen has more room across than down.
    window->addDockWidget(Qt::RightDockWidgetArea, widget);
    return widget;
}

} // namespace

BankDocks::BankDocks(QMainWindow *window)
    : QObject(window), findPanel(new FindPanel), checkPanel(new CheckPanel),
      findDock(dock(window, tr("Find"), QStringLiteral("findDock"), findPanel)),
      checkDock(dock(window, tr("Check"), QStringLiteral("checkDock"), checkPanel))
{
    // Find and Check share one place as tabs: open together, they leave the lists their height.
    window->tabifyDockWidget(findDock, checkDock);
    keepTabsOutOfFocus(window);
    connect(findPanel, &FindPanel::jumpTo, this, &BankDocks::jumpTo);
    connect(checkPanel, &CheckPanel::jumpTo, this, &BankDocks::jumpTo);
}

void BankDocks::setBank(const UserDataBase *newBank, qint64 langId)
{
    bank = newBank;
    findPanel->setBank(bank, langId);
    // A hidden check panel is given null rather than the bank, so it keeps no pointer to an
    // earlier one.
    checkPanel->check(checkDock->isVisible() ? bank : nullptr);
}

void BankDocks::bankEdited(const ElementPath &onlyFieldsOf)
{
    findPanel->bankEdited(onlyFieldsOf);
    // A hidden panel needs no mark, since showCheck checks anew.
    if (checkDock->isVisible())
        checkPanel->markOutOfDate();
}

void BankDocks::setPlaceLanguage(qint64 langId)
{
    findPanel->setPlaceLanguage(langId);
}

void BankDocks::showFind()
{
    showDock(findDock);
    findPanel->focusField();
}

void BankDocks::showCheck()
{
    showDock(checkDock);
    checkPanel->check(bank);
}

void BankDocks::showDock(QDockWidget *dock)
{
    dock->show();
    dock->raise();
    keepTabsOutOfFocus(dock->parentWidget());
}

void BankDocks::keepTabsOutOfFocus(QWidget *window)
{
    // The window's tab bar of the two docks takes no focus: Ctrl+F and F7 bring either up, and while one
    // is open its bar of one tab lies out of sight, where the Tab key would lose the focus.
    for (QTabBar *tabs : window->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
        tabs->setFocusPolicy(Qt::NoFocus);
}
