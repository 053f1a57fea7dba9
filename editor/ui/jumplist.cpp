// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/jumplist.h"

namespace {

// Stores the three positions of each row in its item under this role and sends them through jumpTo
// when the row is activated. Roles from Qt::UserRole on are free for applications.
constexpr int placeRole = Qt::UserRole + 1;

} // namespace

JumpList::JumpList(QWidget *parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QVariantList place = item->data(placeRole).toList();
        emit jumpTo(place.value(0).toInt(), place.value(1).toInt(), place.value(2).toInt());
    });
}

void JumpList::addPlace(const QString &text, int category, int question, int answer)
{
    auto *item = new QListWidgetItem(text, this);
    item->setData(placeRole, QVariantList{category, question, answer});
}
