/*
 * Builds a column of check boxes and reports which ids are checked. Ids and boxes are matched by
 * position alone. A change in a box raises the somethingChanged without arguments, whose slot
 * gathers the checked ids and emits the overload that carries them.
 */
#include "quiz/widgets/checkboxselection.h"

#include "quiz/widgets/checkbox.h"

#include <QLabel>
#include <QVBoxLayout>

CheckBoxSelection::CheckBoxSelection(QWidget *parent) : QWidget(parent), layout(new QVBoxLayout(this))
{
    // Entries stay together at the top however tall the list is.
    layout->setAlignment(Qt::AlignTop);
    connect(this, qOverload<>(&CheckBoxSelection::somethingChanged), this,
            &CheckBoxSelection::somethingChangedSlot);
}

void CheckBoxSelection::setItems(const QList<int> &entryIds, const QStringList &texts,
                                 const QList<int> &preselectedIds)
{
    ids = entryIds;
    if (ids.isEmpty()) {
        layout->addWidget(new QLabel(tr("There is nothing to show!"), this));
        return;
    }
    for (int i = 0; i < texts.size(); ++i) {
        auto *box = new CheckBox(this);
        boxes.append(box);
        box->setText(texts.at(i));
        // value() yields 0 instead of failing if there are fewer ids than texts.
        box->setChecked(preselectedIds.contains(ids.value(i)));
        layout->addWidget(box);
        connect(box, &CheckBox::stateChanged, this, qOverload<>(&CheckBoxSelection::somethingChanged));
    }
}

QList<int> CheckBoxSelection::selectedIds() const
{
    QList<int> selected;
    // With ids 7, 9, 12 and the last two boxes checked, this gives 9, 12, in display order.
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes.at(i)->isChecked())
            selected.append(ids.value(i));
    }
    return selected;
}

void CheckBoxSelection::somethingChangedSlot()
{
    emit somethingChanged(selectedIds());
}
