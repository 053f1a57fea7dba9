// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/conflictdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// The purpose decides the explanation, whether the check box can appear, and the buttons; the list
// is the same for both. The conflicts are turned into row texts here, so the dialog does not keep
// the list it was given.
ConflictDialog::ConflictDialog(const QList<BankConflict> &conflicts, Purpose purpose, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("conflictDialog"));
    setWindowTitle(tr("Changed by another program"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(this);
    explanation->setWordWrap(true);
    explanation->setText(
        purpose == Purpose::AskBeforeSaving
            ? tr("Another program changed the question bank since it was opened here. These of your edits "
                 "meet its changes, so they cannot be saved as they are. Nothing has been saved yet.")
            : tr("Your other edits were saved, and the question bank was read anew. These edits were left "
                 "out; do them again where they still apply."));
    layout->addWidget(explanation);

    auto *list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("conflicts"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Element"), tr("The other program"), tr("Your edit")});
    for (const BankConflict &conflict : conflicts)
        list->addTopLevelItem(
            new QTreeWidgetItem({conflict.elementName(), conflict.theirsText(), conflict.mineText()}));
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->setAccessibleName(tr("Edits that meet another program's changes"));
    layout->addWidget(list);

    // Only an element added under the same name on both sides can be saved beside the other one.
    // Without such a conflict the check box is not created and keepBoth stays null.
    const bool sameNames = std::any_of(conflicts.begin(), conflicts.end(), [](const BankConflict &conflict) {
        return conflict.theirs == BankConflict::Theirs::AddedSameName;
    });
    if (purpose == Purpose::AskBeforeSaving && sameNames) {
        keepBoth = new QCheckBox(
            tr("Save my &new categories and languages beside the other program's of the same name"), this);
        keepBoth->setObjectName(QStringLiteral("keepBoth"));
        layout->addWidget(keepBoth);
    }

    auto *buttons = new QDialogButtonBox(this);
    if (purpose == Purpose::AskBeforeSaving) {
        // The one button that accepts the dialog. The caller starts the second save on that result
        // alone, so Escape or closing the window counts as going back to editing.
        QPushButton *saveOthers = buttons->addButton(tr("&Save the other edits and read the file anew"),
                                                     QDialogButtonBox::AcceptRole);
        saveOthers->setObjectName(QStringLiteral("saveOthers"));
        QPushButton *keepEditing =
            buttons->addButton(tr("&Keep editing, save nothing"), QDialogButtonBox::RejectRole);
        keepEditing->setObjectName(QStringLiteral("keepEditing"));
        // Nothing is lost by the choice a stray Return makes.
        keepEditing->setDefault(true);
    } else {
        // A Close button has the reject role, so the report ends through rejected() and needs no
        // connection of its own.
        buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("close"));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for every column, as far as the screen allows.
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
    // The header's length is the sum of the column widths just fitted; the frame on both sides and
    // a fixed 60 are added to it.
    const int wanted = list->header()->length() + 2 * list->frameWidth() + 60;
    // Without a parent there is no screen to ask, so a fixed size stands in for it.
    const QRect screen = parent ? parent->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The width is kept between 560 and nine tenths of the screen. On a screen 1024 wide the limit
    // is 921: a list that wants 1200 gets 921, one that wants 300 gets 560. The height is the same
    // for any number of rows.
    resize(qBound(560, wanted, screen.width() * 9 / 10), 360);
}

// Without a check box, as when no names meet, the answer is to leave the conflicting edits out.
BankConflicts::Choice ConflictDialog::choice() const
{
    return keepBoth && keepBoth->isChecked() ? BankConflicts::Choice::KeepSameNames
                                             : BankConflicts::Choice::LeaveThemOut;
}
