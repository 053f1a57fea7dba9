// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/checklistmodel.h"

#include "quiz/widgets/showntext.h"

#include <QFont>

#include <utility>

// Keeps a flat list of entries, headings and notes together with a running count of the checked
// entries. Setting rows counts afresh, while setData moves the count by one; both then announce
// it. Removing checked entries builds a shorter list and passes it through setRows, so views see a
// single reset. What a row shows and permits follows from its kind.
CheckListModel::Row CheckListModel::nothingToShow()
{
    return {Kind::Note, 0, tr("There is nothing to show!"), false};
}

void CheckListModel::setRows(QVector<Row> newRows)
{
    beginResetModel();
    rows = std::move(newRows);
    checked = 0;
    for (const Row &row : qAsConst(rows))
        checked += row.kind == Kind::Entry && row.checked ? 1 : 0;
    endResetModel();
    // Sent after the reset has ended, so a receiver that reads the model finds the new rows and
    // count in agreement.
    emit checkedCountChanged(checked);
}

QList<qint64> CheckListModel::checkedIds() const
{
    QList<qint64> ids;
    ids.reserve(checked);
    for (const Row &row : rows) {
        if (row.kind == Kind::Entry && row.checked)
            ids.append(row.id);
    }
    return ids;
}

// Works in one pass, moving the rows that stay into a new list. Take heading A with two checked
// entries, then heading B with one unchecked and one checked. On reaching B, A is the last row
// kept and has lost entries, so it goes. At the end B is followed by its unchecked entry and
// stays.
void CheckListModel::removeCheckedEntries()
{
    if (checked == 0)
        return;
    QVector<Row> kept;
    kept.reserve(rows.size() - checked);
    int headingAt = -1;       // in kept
    bool headingLost = false; // its entries so far were all removed
    auto dropEmptiedHeading = [&] {
        // Both tests are needed: a heading that had no entries to begin with has lost none and
        // stays, as does one still followed by an entry or a note.
        if (headingAt >= 0 && headingLost && headingAt == kept.size() - 1)
            kept.removeLast();
    };
    for (Row &row : rows) {
        if (row.kind == Kind::Heading) {
            dropEmptiedHeading();
            headingAt = kept.size();
            headingLost = false;
        } else if (row.kind == Kind::Entry && row.checked) {
            headingLost = true;
            continue;
        }
        kept.append(std::move(row));
    }
    // The last heading has no other after it to trigger the check in the loop.
    dropEmptiedHeading();
    setRows(std::move(kept));
}

int CheckListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : rows.size();
}

QVariant CheckListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const Row &row = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // a long text is cut at the list's edge
        return ShownText::cut(row.text);
    case WholeTextRole:
    case Qt::AccessibleTextRole: // a screen reader reads what the eye sees cut
        return row.text;
    case Qt::FontRole: // headings stand apart from the entries under them
        if (row.kind == Kind::Heading) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        break;
    case Qt::AccessibleDescriptionRole: // what the eye takes from the heading's place and look
        if (row.kind == Kind::Heading)
            return tr("Heading");
        break;
    case Qt::CheckStateRole:
        if (row.kind == Kind::Entry)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    return QVariant();
}

bool CheckListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rows.size())
        return false;
    Row &row = rows[index.row()];
    const bool nowChecked = value.toInt() == Qt::Checked;
    // Returning early for an unchanged state keeps the count right, since the step below adds or
    // subtracts one without looking at the old state.
    if (row.kind != Kind::Entry || row.checked == nowChecked)
        return false;
    row.checked = nowChecked;
    checked += nowChecked ? 1 : -1;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit checkedCountChanged(checked);
    return true;
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return Qt::NoItemFlags;
    switch (rows.at(index.row()).kind) {
    case Kind::Entry:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    case Kind::Heading:
        return Qt::ItemIsEnabled;
    case Kind::Note:
        break;
    }
    return Qt::NoItemFlags;
}
