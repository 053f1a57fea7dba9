// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/passwordcheck.h"

#include "common/widgets/dialogs.h"
#include "quiz/core/managementpassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// Builds a one-field password form: Return and the button both lead to checkPassword, which
// reports a match through enteredRightPassword, while Escape closes the form unchecked.
PasswordCheck::PasswordCheck(QWidget *parent) : QWidget(parent), passwordEntry(new QLineEdit(this))
{
    // Closing also deletes the widget, so every further attempt needs a new one and no pointer to
    // it may be kept.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Manage questions"));
    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(tr("Please enter the right password!"), this);
    caption->setBuddy(passwordEntry); // names the field for a screen reader
    layout->addWidget(caption);
    passwordEntry->setEchoMode(QLineEdit::Password);
    layout->addWidget(passwordEntry);
    auto *confirm = new QPushButton(tr("Enter password"), this);
    layout->addWidget(confirm);
    connect(passwordEntry, &QLineEdit::returnPressed, this, &PasswordCheck::checkPassword);
    connect(confirm, &QPushButton::clicked, this, &PasswordCheck::checkPassword);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &PasswordCheck::close);
}

// A refusal with a reason in problem shows that reason; one that leaves it empty closes the form
// without a message.
void PasswordCheck::checkPassword()
{
    QString problem;
    if (ManagementPassword::verify(passwordEntry->text(), &problem))
        emit enteredRightPassword();
    else if (!problem.isEmpty())
        Dialogs::warning(this, tr("Please enter the right password!"), problem);
    // Stays last: closing schedules the deletion set up in the constructor.
    close();
}
