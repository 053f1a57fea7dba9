// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/changestate.h"

#include <QColor>
#include <QStyledItemDelegate>

class QListWidgetItem;

// How a row shows the change state of its element or language: the decoration colour (New cyan, Changed
// yellow, Deleted red, Unchanged green; black below a marked owner), a sign drawn on that colour, and the
// words a screen reader says. Colour alone is lost on a colour-blind eye and on a screen reader.
struct ChangeStateLook
{
    QColor colour;
    QString sign;
    QString words;
};

ChangeStateLook changeStateLook(int state);
// A row below a category or question marked for deletion, which goes with it.
ChangeStateLook ownerMarkedLook(CurrentEditType ownerLevel);

// Gives a row the look; a right answer also says so, and shows a check mark after its text.
void applyChangeStateLook(QListWidgetItem *item, const ChangeStateLook &look, bool rightAnswer = false);

// Draws each row's sign on its decoration colour, and the check mark of a right answer.
class ChangeSignDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int signRole = Qt::UserRole + 20;
    static constexpr int rightAnswerRole = Qt::UserRole + 21;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
