// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankstatistics.h"

#include <QAbstractTableModel>
#include <QVector>

// The questions asked, a row each (BankStatistics), as a table that sorts by any column and shows one
// category or all. It sorts and narrows itself: a proxy would ask every row's figures anew for each of
// the million comparisons a large bank's sort takes.
class StatisticsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        Category,
        Question,
        Asked,
        ShareRight,
        AverageSeconds,
        TimeUps,
        MostChosenWrong,
        ItsShare,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Every question asked; the rows shown keep the category and order chosen.
    void setQuestions(QVector<BankStatistics::Question> questions);
    const QVector<BankStatistics::Question> &questions() const { return m_questions; }
    // The question a row shows.
    const BankStatistics::Question &question(int row) const { return m_questions.at(m_rows.at(row)); }
    // Shows the questions of one category; 0 shows all.
    void showCategory(qint64 categoryId);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // The rows of the category shown, in the order chosen.
    QVector<int> shownRows() const;

    QVector<BankStatistics::Question> m_questions;
    QVector<int> m_rows; // the index in m_questions of each row shown
    qint64 m_categoryId = 0;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
