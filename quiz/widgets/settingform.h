// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QSlider;

// A slider with a two-digit display of its value.
class SettingForm : public QWidget
{
    Q_OBJECT
public:
    explicit SettingForm(QWidget *parent = nullptr);

    // A value outside the range lands on the nearest bound.
    void setRangeAndValue(int minimum, int maximum, int value);
    int getValue() const;
    // What a screen reader calls the slider, usually the caption above it.
    void setSpokenName(const QString &name);

signals:
    void sliderValueChanged(int sliderValue);

private:
    QSlider *slider;
};
