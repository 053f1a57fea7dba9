// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankedits.h"
#include "editor/model/userdatabase.h"

#include <QObject>

class CheckPanel;
class FindPanel;
class QDockWidget;
class QMainWindow;

// The find and check panels, docked under the main window's lists, hidden until asked for.
class BankDocks : public QObject
{
    Q_OBJECT
public:
    explicit BankDocks(QMainWindow *window);

    // The bank on display (null when none is) and the language places are named in.
    void setBank(const UserDataBase *bank, qint64 langId);
    // The bank was edited: the search takes in the fields of the one element given, else reads the
    // bank anew; the check says that it is out of date.
    void bankEdited(const ElementPath &onlyFieldsOf);
    void setPlaceLanguage(qint64 langId);

public slots:
    void showFind();
    void showCheck();

signals:
    void jumpTo(int category, int question, int answer);

private:
    void showDock(QDockWidget *dock);
    static void keepTabsOutOfFocus(QWidget *window);

    const UserDataBase *bank = nullptr;
    FindPanel *findPanel;
    CheckPanel *checkPanel;
    QDockWidget *findDock;
    QDockWidget *checkDock;
};
