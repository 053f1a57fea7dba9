// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankcheck.h"
#include "editor/model/userdatabase.h"

#include <QWidget>

class JumpList;
class QComboBox;
class QLabel;

// The bank's problems (BankCheck), each a row that shows its element in the three lists, and how far each
// language is translated; the problems can be narrowed to the texts one language lacks.
class CheckPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CheckPanel(QWidget *parent = nullptr);

    // Checks this bank now; null shows nothing.
    void check(const UserDataBase *bank);
    // Says that the bank changed since the check shown.
    void markOutOfDate();

signals:
    void jumpTo(int category, int question, int answer);

private:
    // The problems the chosen filter lets through.
    void showProblems();

    QLabel *coverage;
    QComboBox *filter; // every problem, or the texts missing in one language (its country code as data)
    QLabel *summary;
    JumpList *problems;
    QList<BankCheck::Problem> found;
};
