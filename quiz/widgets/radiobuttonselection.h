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

    void setItems(const QList<int> &ids, const QStringList &texts);
    int selectedId() const;

signals:
    void somethingChanged();
    void somethingChanged(int selectedId);

public slots:
    void somethingChangedSlot();

private:
    QList<int> ids;
    QList<QRadioButton *> buttons;
    QVBoxLayout *layout;
};
