// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/checklistview.h"

#include "quiz/widgets/checklistmodel.h"
#include "quiz/widgets/showntext.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws the lines with the room they had as separate check boxes, and lets the line's text toggle like
// the box: people aim at the words.
class CheckLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int padding = 12; // above and below the text
    static constexpr int indentation = 20;
    bool indentEntries = false;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indentation, 2 * padding);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem line = option;
        const bool heading =
            (index.flags() & Qt::ItemIsEnabled) && !(index.flags() & Qt::ItemIsUserCheckable);
        if (indentEntries && !heading)
            line.rect.adjust(indentation, 0, 0, 0);
        QStyledItemDelegate::paint(painter, line, index);
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->pos()))
                return false;
            const bool wasChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            return model->setData(index, wasChecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        case QEvent::MouseButtonDblClick:
            return true; // the second press of a double click toggles on its release already
        default:
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        }
    }
};

} // namespace

CheckListView::CheckListView(QWidget *parent) : QListView(parent), list(new CheckListModel(this))
{
    setModel(list);
    setItemDelegate(new CheckLineDelegate(this));
    // Every line is one text high, so the view never measures all of them.
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(NoEditTriggers);
    // Checking is the only choice; the current line shows by its focus frame.
    setSelectionMode(NoSelection);
    setTextElideMode(Qt::ElideRight);
    QPalette lines = palette();
    lines.setColor(QPalette::Base, lines.color(QPalette::Window));
    setPalette(lines);
}

void CheckListView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid() &&
        (currentIndex().flags() & Qt::ItemIsEnabled)) {
        ShownText::showWhole(this, {currentIndex().data(CheckListModel::WholeTextRole).toString()});
        return;
    }
    QListView::keyPressEvent(event);
}

void CheckListView::setEntriesIndented(bool indented)
{
    static_cast<CheckLineDelegate *>(itemDelegate())->indentEntries = indented;
    viewport()->update();
}
