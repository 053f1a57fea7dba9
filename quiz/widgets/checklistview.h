#pragma once

#include <QListView>

class CheckListModel;

// Shows a CheckListModel of its own. A click anywhere on an entry's line checks or unchecks it, as
// Space does for the current one.
class CheckListView : public QListView
{
    Q_OBJECT
public:
    explicit CheckListView(QWidget *parent = nullptr);

    CheckListModel *checkList() const { return list; }

private:
    CheckListModel *list;
};
