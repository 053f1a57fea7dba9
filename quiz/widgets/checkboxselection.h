#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class CheckBox;
class QVBoxLayout;

// A list of entries of which the user checks any number.
class CheckBoxSelection : public QWidget
{
    Q_OBJECT
public:
    explicit CheckBoxSelection(QWidget *parent = nullptr);

    // Preselected entries are checked before anything is connected, so filling emits nothing.
    void setItems(const QList<int> &ids, const QStringList &texts, const QList<int> &preselectedIds);
    QList<int> selectedIds() const;

signals:
    void somethingChanged();
    void somethingChanged(QList<int> selectedIds);

public slots:
    void somethingChangedSlot();

private:
    QList<int> ids;
    QList<CheckBox *> boxes;
    QVBoxLayout *layout;
};
