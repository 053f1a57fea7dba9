// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVector>

// Rows of a list in which the user checks any number of entries, optionally under headings. Kept compact
// (one small record per row) and counted as it changes, so that a list of 100,000 entries shows, checks
// and counts as quickly as a short one.
class CheckListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum class Kind
    {
        Entry,   // checkable, carries an id
        Heading, // names the entries below it
        Note     // a greyed line that cannot be chosen
    };
    struct Row
    {
        Kind kind;
        qint64 id;
        QString text;
        bool checked;
    };
    static Row entry(qint64 id, const QString &text, bool checked = false)
    {
        return {Kind::Entry, id, text, checked};
    }
    static Row heading(const QString &text) { return {Kind::Heading, 0, text, false}; }
    // "There is nothing to show!", for a list or heading without entries.
    static Row nothingToShow();

    // A row's text whole; the display shows long texts cut.
    static constexpr int WholeTextRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    void setRows(QVector<Row> rows);
    int checkedCount() const { return checked; }
    QList<qint64> checkedIds() const;
    // Drops the checked entries, and each heading that loses all its entries with them.
    void removeCheckedEntries();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void checkedCountChanged(int count);

private:
    QVector<Row> rows;
    int checked = 0;
};
