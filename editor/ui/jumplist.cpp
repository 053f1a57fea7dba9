// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/jumplist.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>

namespace {

// Shows a list whose rows lead to places in the bank, with the found words of a row standing out.
// addPlace stores the place and the marked range in two item roles of their own, beside the
// displayed text. The delegate reads the range back when it paints, and activating a row reads the
// place back and emits jumpTo, so the list itself needs no pointer to the bank.
constexpr int placeRole = Qt::UserRole + 1;
constexpr int markRole = Qt::UserRole + 2;

// Draws a row as the style does, with the marked characters bold on the highlight colour.
class MarkDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height must suit the taller of the style's own hint and the text's lines: two lines at a
    // spacing of 17 pixels need 2 * 17 + 6 = 40.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int lines = index.data(Qt::DisplayRole).toString().count(QLatin1Char('\n')) + 1;
        size.setHeight(std::max(size.height(), lines * QFontMetrics(option.font).lineSpacing() + 6));
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariantList mark = index.data(markRole).toList();
        // A row added without a mark gives an invalid variant, hence an empty list, and is left to
        // the style as a whole.
        if (mark.size() != 2) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        // The style's text has its line breaks as line separators.
        const QString text = QString(row.text).replace(QChar::LineSeparator, QLatin1Char('\n'));
        // With the text emptied, the style draws just the background, selection and focus;
        // otherwise the text would appear twice, once from the style and once from below.
        row.text.clear();
        const QWidget *view = row.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);
        const QRect area =
            style->subElementRect(QStyle::SE_ItemViewItemText, &row, view).adjusted(2, 0, -2, 0);

        // The first line holds the mark; what follows is the place, in one line.
        const QString first = text.section(QLatin1Char('\n'), 0, 0);
        const QString rest = text.section(QLatin1Char('\n'), 1).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QFontMetrics metrics(row.font);
        const int lines = rest.isEmpty() ? 1 : 2;
        // Centres the lines in the row: an area 40 pixels high with two lines of 17 starts them
        // (40 - 34) / 2 = 3 pixels down.
        const int top = area.top() + (area.height() - lines * metrics.lineSpacing()) / 2;
        QTextLayout layout(first, row.font);
        QTextCharFormat found;
        found.setFontWeight(QFont::Bold);
        found.setBackground(row.palette.color(QPalette::Active, QPalette::Highlight).lighter(170));
        found.setForeground(row.palette.color(QPalette::Active, QPalette::Text));
        layout.setFormats({{mark.at(0).toInt(), mark.at(1).toInt(), found}});
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // As many columns as the text has characters keep it on one line; what is too wide falls
        // to the clip rectangle.
        line.setNumColumns(first.size());
        layout.endLayout();
        const bool chosen = row.state & QStyle::State_Selected;
        painter->save();
        painter->setClipRect(area);
        painter->setPen(
            row.palette.color(QPalette::Normal, chosen ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, QPointF(area.left(), top));
        if (!rest.isEmpty())
            painter->drawText(
                QRect(area.left(), top + metrics.lineSpacing(), area.width(), metrics.lineSpacing()),
                Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(rest, Qt::ElideRight, area.width()));
        painter->restore();
    }
};

} // namespace

JumpList::JumpList(QWidget *parent) : QListWidget(parent)
{
    // The view then measures one row for all, so the texts of one list should have the same number
    // of lines.
    setUniformItemSizes(true);
    setItemDelegate(new MarkDelegate(this));
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QVariantList place = item->data(placeRole).toList();
        emit jumpTo(place.value(0).toInt(), place.value(1).toInt(), place.value(2).toInt());
    });
}

void JumpList::addPlace(const QString &text, int category, int question, int answer, int markStart,
                        int markLength)
{
    // Given the list as parent, the item appends itself and belongs to the list.
    auto *item = new QListWidgetItem(text, this);
    item->setData(placeRole, QVariantList{category, question, answer});
    // A negative start leaves the role unset, which paint takes as a row without a mark.
    if (markStart >= 0)
        item->setData(markRole, QVariantList{markStart, markLength});
}
