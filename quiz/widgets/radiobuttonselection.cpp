// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/radiobuttonselection.h"

#include "quiz/widgets/showntext.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// Lists entries as radio buttons and reports the chosen one by its id. A click emits
// somethingChanged without an argument; the slot connected here looks up the id and emits the
// overload that carries it, so receivers can use either signal. Buttons and ids are matched by
// position.
RadioButtonSelection::RadioButtonSelection(QWidget *parent) : QWidget(parent), layout(new QVBoxLayout(this))
{
    // Entries stay together at the top however tall the list is.
    layout->setAlignment(Qt::AlignTop);
    connect(this, qOverload<>(&RadioButtonSelection::somethingChanged), this,
            &RadioButtonSelection::somethingChangedSlot);
}

void RadioButtonSelection::setItems(const QList<qint64> &entryIds, const QStringList &texts)
{
    ids = entryIds;
    if (ids.isEmpty()) {
        layout->addWidget(new QLabel(tr("There is nothing to show!"), this));
        return;
    }
    for (const QString &text : texts) {
        auto *button = new QRadioButton(ShownText::cut(text), this);
        if (ShownText::isCut(text))
            button->setAccessibleName(text); // a screen reader reads the whole text

        buttons.append(button);
        layout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, qOverload<>(&RadioButtonSelection::somethingChanged));
    }
}

// Gives -1 while nothing is chosen, and also for a button that has no id at its position.
qint64 RadioButtonSelection::selectedId() const
{
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return ids.value(i, -1);
    }
    return -1;
}

// Needs setItems to have run: without buttons it measures the label that stands in for them.
int RadioButtonSelection::rowHeight() const
{
    const QWidget *row = buttons.isEmpty() ? layout->itemAt(0)->widget() : buttons.first();
    return row->sizeHint().height() + layout->spacing();
}

int RadioButtonSelection::heightOfRows(int rows) const
{
    const QMargins margins = layout->contentsMargins();
    const int shown = qBound(1, rows, qMax(1, int(buttons.size())));
    // Each row counts one spacing, but the last has none below it: with margins of 9, buttons of
    // 20 and a spacing of 6, three rows take 18 + 3 * 26 - 6 = 90.
    return margins.top() + margins.bottom() + shown * rowHeight() - layout->spacing();
}

void RadioButtonSelection::somethingChangedSlot()
{
    emit somethingChanged(selectedId());
}
