#pragma once

#include <QWidget>

class QLineEdit;

// The password gate of question management: one attempt, then it closes.
class PasswordCheck : public QWidget
{
    Q_OBJECT
public:
    explicit PasswordCheck(QWidget *parent = nullptr);

signals:
    void enteredRightPassword();

public slots:
    void checkPassword();

private:
    QLineEdit *passwordEntry;
};
