// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/statisticsmodel.h"

#include <algorithm>
#include <utility>

namespace {

// Serves the statistics table from two lists: every question as it was read, and the indexes of
// those shown in display order. New questions, another category and another sort each change one
// input and then have shownRows() rebuild the index list, so filter and order survive each other.
// New questions and categories reset the model, while a sort is announced as a layout change that
// carries persistent indexes along. Views read cells by row number, which is looked up in the
// index list first, so a row number means nothing without the current list.
QString percent(double share)
{
    // Rounded to whole percents for display: a share of 0.666 becomes "67 %". Sorting uses the
    // unrounded share.
    return QStringLiteral("%1 %").arg(share * 100, 0, 'f', 0);
}

// A question never asked counts as 0 instead of dividing by zero. The cell and the sort key both
// come from here, so they agree.
double timeUpShare(const BankStatistics::Question &question)
{
    return question.asked == 0 ? 0 : double(question.timeUps) / question.asked;
}

} // namespace

void StatisticsModel::setQuestions(QVector<BankStatistics::Question> questions)
{
    beginResetModel();
    m_questions = std::move(questions);
    m_rows = shownRows();
    endResetModel();
}

void StatisticsModel::showCategory(qint64 categoryId)
{
    beginResetModel();
    m_categoryId = categoryId;
    m_rows = shownRows();
    endResetModel();
}

QVector<int> StatisticsModel::shownRows() const
{
    QVector<int> rows;
    for (int at = 0; at < m_questions.size(); ++at) {
        if (m_categoryId == 0 || m_questions.at(at).categoryId == m_categoryId)
            rows.append(at);
    }
    // Without a sort column the rows stay in the order of m_questions.
    if (m_sortColumn < 0)
        return rows;
    // Keys made once per row; equals keep the questions' order.
    const auto ordered = [&](const auto &keys) {
        const auto before = [&](int a, int b) {
            // Descending swaps the operands instead of negating the result: equal keys must
            // compare false both ways, or stable_sort's precondition breaks.
            return m_sortOrder == Qt::AscendingOrder ? keys.at(a) < keys.at(b) : keys.at(b) < keys.at(a);
        };
        std::stable_sort(rows.begin(), rows.end(), before);
    };
    // The keys are indexed by question, not by row, so they are made for every question, also
    // those the category hides. The decltype is not evaluated, so first() does no harm on an empty
    // list.
    const auto keyed = [&](auto key) {
        QVector<decltype(key(m_questions.first()))> keys;
        keys.reserve(m_questions.size());
        for (const BankStatistics::Question &question : m_questions)
            keys.append(key(question));
        ordered(keys);
    };
    using Q = BankStatistics::Question;
    switch (m_sortColumn) {
    case Category:
        keyed([](const Q &q) { return q.category.toCaseFolded(); });
        break;
    case Question:
        keyed([](const Q &q) { return q.text.toCaseFolded(); });
        break;
    case Asked:
        keyed([](const Q &q) { return double(q.asked); });
        break;
    case ShareRight:
        keyed([](const Q &q) { return q.shareRight(); });
        break;
    case AverageSeconds:
        keyed([](const Q &q) { return q.averageSeconds(); });
        break;
    case TimeUps:
        keyed([](const Q &q) { return timeUpShare(q); });
        break;
    case MostChosenWrong:
        keyed([](const Q &q) { return q.mostChosenWrong.toCaseFolded(); });
        break;
    case ItsShare:
        keyed([](const Q &q) { return q.mostChosenWrongShare(); });
        break;
    default:
        break;
    }
    return rows;
}

void StatisticsModel::sort(int column, Qt::SortOrder order)
{
    // Must come before any change: views save their selection as persistent indexes on this
    // signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_sortColumn = column;
    m_sortOrder = order;
    // The old order is needed below to tell which question a persistent index stood for.
    const QVector<int> before = m_rows;
    m_rows = shownRows();
    // The selection and current row follow their questions.
    QVector<int> rowOf(m_questions.size(), -1);
    for (int row = 0; row < m_rows.size(); ++row)
        rowOf[m_rows.at(row)] = row;
    const QModelIndexList persistent = persistentIndexList();
    QModelIndexList moved;
    // Old row to question to new row: if row 2 showed question 5 and question 5 now stands at row
    // 0, the index moves to row 0. A sort leaves the category alone, so each question shown before
    // is still shown and has a row.
    for (const QModelIndex &index : persistent)
        moved.append(this->index(rowOf.at(before.at(index.row())), index.column()));
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int StatisticsModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so any valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StatisticsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatisticsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const BankStatistics::Question &question = this->question(index.row());
    // Columns from Asked on hold figures, aligned right, except the wrong answer's text among
    // them.
    if (role == Qt::TextAlignmentRole && index.column() >= Asked && index.column() != MostChosenWrong)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Category:
        return question.category;
    case Question:
        // The cell gets one line; the tool tip keeps the line breaks of the question.
        return role == Qt::DisplayRole ? QString(question.text).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                       : question.text;
    case Asked:
        return question.asked;
    case ShareRight:
        return percent(question.shareRight());
    case AverageSeconds:
        return QStringLiteral("%1 s").arg(question.averageSeconds(), 0, 'f', 1);
    case TimeUps:
        return percent(timeUpShare(question));
    case MostChosenWrong:
        return question.mostChosenWrong;
    case ItsShare:
        // Without a wrong answer to name, the cell stays empty rather than showing a share of
        // nothing.
        return question.mostChosenWrong.isEmpty() ? QString() : percent(question.mostChosenWrongShare());
    default:
        return {};
    }
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Category:
        return tr("Category");
    case Question:
        return tr("Question");
    case Asked:
        return tr("Asked");
    case ShareRight:
        return tr("Right");
    case AverageSeconds:
        return tr("Average time");
    case TimeUps:
        return tr("Time up");
    case MostChosenWrong:
        return tr("Wrong answer chosen most");
    case ItsShare:
        return tr("Chosen by");
    default:
        return {};
    }
}
