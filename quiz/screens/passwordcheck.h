// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
