// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankconflicts.h"

#include <QDialog>

class QCheckBox;

// Lists the edits that meet what another program changed in the file since it was opened: for each,
// the element, what the other program did and what the edit was. Asked before a save, it offers to save
// the other edits and read the file anew, or to go back to editing with nothing saved; after such a save
// it lists what was left out, so that it can be done again where it still applies. A new category or
// language of a name another program added too may be saved beside it, or left out.
class ConflictDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose
    {
        AskBeforeSaving, // accepted: save the other edits
        ReportLeftOut
    };

    ConflictDialog(const QList<BankConflict> &conflicts, Purpose purpose, QWidget *parent = nullptr);

    // Accepted before saving: how the save treats the conflicts.
    BankConflicts::Choice choice() const;

private:
    QCheckBox *keepBoth = nullptr; // only where names meet
};
