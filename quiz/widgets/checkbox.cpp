// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/checkbox.h"

#include "quiz/widgets/clickablelabel.h"

#include <QCheckBox>
#include <QHBoxLayout>

// Joins a QCheckBox without text to a separate label, since QCheckBox does not wrap its own: the
// box holds the state, the label the text, and a click on either changes the box.
CheckBox::CheckBox(QWidget *parent)
    : QWidget(parent), box(new QCheckBox(this)), label(new ClickableLabel(this))
{
    box->setObjectName(QStringLiteral("box"));
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(label);
    // The text sits beside the box: focus and keyboard go to the box.
    setFocusProxy(box);
    // Passed on from the box, so setChecked emits it too, but only when the state really changes.
    connect(box, &QCheckBox::stateChanged, this, &CheckBox::stateChanged);
    connect(label, &ClickableLabel::clicked, this, &CheckBox::setCB);
}

void CheckBox::setCB()
{
    box->toggle();
}

void CheckBox::setText(const QString &text)
{
    label->setText(text);
}

void CheckBox::setChecked(bool state)
{
    box->setChecked(state);
}

// The box has no text to be named by, and setText does not reach it, so this is set separately.
void CheckBox::setSpokenText(const QString &text)
{
    box->setAccessibleName(text);
}

void CheckBox::setSpokenDescription(const QString &description)
{
    box->setAccessibleDescription(description);
}

QString CheckBox::text() const
{
    return label->text();
}

bool CheckBox::isChecked() const
{
    return box->isChecked();
}
