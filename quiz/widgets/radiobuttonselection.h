// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QRadioButton;
class QVBoxLayout;

// A list of entries of which the user chooses one.
class RadioButtonSelection : public QWidget
{
    Q_OBJECT
public:
    explicit RadioButtonSelection(QWidget *parent = nullptr);

    void setItems(const QList<qint64> &ids, const QStringList &texts);
    qint64 selectedId() const;
    // The height that shows the first rows whole (at most as many as there are), and one row's height.
    int heightOfRows(int rows) const;
    int rowHeight() const;

signals:
    void somethingChanged();
    void somethingChanged(qint64 selectedId);

public slots:
    void somethingChangedSlot();

private:
    QList<qint64> ids;
    QList<QRadioButton *> buttons;
    QVBoxLayout *layout;
};
