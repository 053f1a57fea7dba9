#pragma once

#include <QWidget>

class ClickableLabel;
class QCheckBox;

// A check box whose text wraps and can be clicked like the box itself.
class CheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);

signals:
    void stateChanged(int state);

public slots:
    void setCB();
    void setText(const QString &text);
    QString text() const;
    void setChecked(bool state);
    bool isChecked() const;

private:
    QCheckBox *box;
    ClickableLabel *label;
};
