// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

class CheckListModel;

// Shows a CheckListModel of its own as the screens' lists of check boxes always looked: roomy lines on
// the window's background, entries set in under their headings. A click anywhere on an entry's line
// checks or unchecks it, as Space does for the current one; Return shows the current line's text whole,
// which the list cuts at its edge.
class CheckListView : public QListView
{
    Q_OBJECT
public:
    explicit CheckListView(QWidget *parent = nullptr);

    CheckListModel *checkList() const { return list; }
    // Entries and notes stand in from the headings, as in a group under its title.
    void setEntriesIndented(bool indented);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    CheckListModel *list;
};
