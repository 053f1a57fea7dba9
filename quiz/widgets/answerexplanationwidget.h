// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_answerexplanationwidget.h"

#include <QStringList>
#include <QWidget>

// The verdict on an answer and the explanations of the right answers.
class AnswerExplanationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AnswerExplanationWidget(QWidget *parent = nullptr);

    void setResult(bool answeredCorrectly);
    void setExplanations(const QStringList &lines);
    // The verdict takes the keyboard, so that a screen reader says it, and the explanations with it.
    void focusVerdict();

private:
    Ui::AnswerExplanationWidget ui;
    QLabel *resultSign; // ✓ or ✗ before the verdict
};
