// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/bankdocks.h"

#include "editor/ui/checkpanel.h"
#include "editor/ui/findpanel.h"

#include <QDockWidget>
#include <QMainWindow>

namespace {

// Puts the find and check panels into hidden docks at the bottom of the window and passes the
// bank, its edits and the panels' jumps between them and the window. The check runs only for a
// dock that is visible, and showCheck makes up for what a hidden one missed.
QDockWidget *dock(QMainWindow *window, const QString &title, const QString &name, QWidget *panel)
{
    auto *widget = new QDockWidget(title, window);
    widget->setObjectName(name);
    widget->setWidget(panel);
    widget->hide();
    window->addDockWidget(Qt::BottomDockWidgetArea, widget);
    return widget;
}

} // namespace

BankDocks::BankDocks(QMainWindow *window)
    : QObject(window), findPanel(new FindPanel), checkPanel(new CheckPanel),
      findDock(dock(window, tr("Find"), QStringLiteral("findDock"), findPanel)),
      checkDock(dock(window, tr("Check"), QStringLiteral("checkDock"), checkPanel))
{
    // A signal connected to a signal: the panel's jump goes out again as this object's own.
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
    findDock->show();
    findDock->raise();
    findPanel->focusField();
}

void BankDocks::showCheck()
{
    checkDock->show();
    checkDock->raise();
    checkPanel->check(bank);
}
