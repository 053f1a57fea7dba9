// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/settingform.h"

#include <QGridLayout>
#include <QLCDNumber>
#include <QSlider>

// Couples a slider with a number display: each change of the slider's value goes to the display
// and out through sliderValueChanged, whether the user or setRangeAndValue caused it.
SettingForm::SettingForm(QWidget *parent) : QWidget(parent), slider(new QSlider(Qt::Horizontal, this))
{
    auto *layout = new QGridLayout(this);
    auto *display = new QLCDNumber(2, this);
    display->setSegmentStyle(QLCDNumber::Flat);
    display->setMinimumSize(72, 40);
    display->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(display, 0, 0);
    layout->addWidget(slider, 0, 1, 1, 2);
    setFocusProxy(slider); // the keyboard works the slider
    connect(slider, &QSlider::valueChanged, display, qOverload<int>(&QLCDNumber::display));
    connect(slider, &QSlider::valueChanged, this, &SettingForm::sliderValueChanged);
}

void SettingForm::setRangeAndValue(int minimum, int maximum, int value)
{
    // The range comes first, as setValue clamps to it. From 0, a call with 5, 30, 40 first moves
    // the slider to 5, then to 30, and signals both.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
}

void SettingForm::setSpokenName(const QString &name)
{
    slider->setAccessibleName(name);
}

int SettingForm::getValue() const
{
    return slider->value();
}
