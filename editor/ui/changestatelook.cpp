// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/changestatelook.h"

#include <QApplication>
#include <QListWidgetItem>
#include <QPainter>

namespace {

// A free function has no tr() of its own, so the context is given by hand and has to match the one
// in the translation files.
QString translated(const char *text)
{
    return QCoreApplication::translate("ChangeStateLook", text);
}

QString rightAnswerSign()
{
    return QStringLiteral("\u2713"); // check mark
}

} // namespace

ChangeStateLook changeStateLook(int state)
{
    switch (state) {
    case New:
        return {Qt::cyan, QStringLiteral("+"), translated("New")};
    case Changed:
        return {Qt::yellow, QStringLiteral("\u270E"), translated("Changed")}; // pencil
    case Deleted:
        return {Qt::red, QStringLiteral("\u2715"), translated("Marked for deletion")}; // multiplication x
    default:
        return {Qt::green, QString(), translated("Unchanged")};
    }
}

// Any level other than CategoryType gets the question wording, so pass only the level of the
// marked owner.
ChangeStateLook ownerMarkedLook(CurrentEditType ownerLevel)
{
    return {Qt::black, QStringLiteral("\u2715"),
            ownerLevel == CategoryType ? translated("Deleted with its category")
                                       : translated("Deleted with its question")};
}

void applyChangeStateLook(QListWidgetItem *item, const ChangeStateLook &look, bool rightAnswer)
{
    item->setData(Qt::DecorationRole, look.colour);
    item->setData(ChangeSignDelegate::signRole, look.sign);
    item->setData(Qt::AccessibleDescriptionRole,
                  rightAnswer ? look.words + QStringLiteral(", ") + translated("right answer") : look.words);
    // Set for a right answer but not cleared otherwise, so give this a fresh item; a role never
    // set reads as false in the delegate.
    if (rightAnswer)
        item->setData(ChangeSignDelegate::rightAnswerRole, true);
}

void ChangeSignDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const bool rightAnswer = index.data(rightAnswerRole).toBool();
    QStyleOptionViewItem row = option;
    // The text gives up the width of the mark and a space, so a long answer is cut short before
    // the mark, not drawn under it.
    if (rightAnswer)
        row.rect.adjust(0, 0, -row.fontMetrics.horizontalAdvance(rightAnswerSign() + QLatin1Char(' ')), 0);
    QStyledItemDelegate::paint(painter, row, index);

    // The base class filled in its own copy of the option. Without this call the style would not
    // know of the decoration and could not say where it lies.
    initStyleOption(&row, index);
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    painter->save();
    const QString sign = index.data(signRole).toString();
    if (!sign.isEmpty()) {
        const QRect decoration =
            style->subElementRect(QStyle::SE_ItemViewItemDecoration, &row, option.widget);
        const QColor colour = index.data(Qt::DecorationRole).value<QColor>();
        // qGray weighs red, green and blue as 11, 16 and 5 parts of 32: red comes to 87 and black
        // to 0, so their signs are white; cyan at 167 and yellow at 215 get black ones.
        painter->setPen(qGray(colour.rgb()) < 128 ? Qt::white : Qt::black);
        painter->drawText(decoration, Qt::AlignCenter, sign);
    }
    // Drawn in option.rect, the full row, so the mark falls into the strip that the narrowed row
    // left free.
    if (rightAnswer) {
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        painter->drawText(option.rect, Qt::AlignRight | Qt::AlignVCenter,
                          rightAnswerSign() + QLatin1Char(' '));
    }
    painter->restore();
}

// Adds the same width that paint() takes away; change both together, or right answers are cut
// short.
QSize ChangeSignDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(rightAnswerRole).toBool())
        size.rwidth() += option.fontMetrics.horizontalAdvance(rightAnswerSign() + QLatin1Char(' '));
    return size;
}
