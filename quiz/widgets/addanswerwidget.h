// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_addanswerwidget.h"

#include <QWidget>

// One answer of the add-question form: its text, whether it is right, and then its explanation.
class AddAnswerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AddAnswerWidget(QWidget *parent = nullptr);

    QString getDEAnswerText() const { return ui.mleAnswer->getDEText(); }
    QString getENAnswerText() const { return ui.mleAnswer->getENText(); }
    QString getEEAnswerText() const { return ui.mleAnswer->getEEText(); }
    QString getDEExplanationText() const { return ui.mleExplanation->getDEText(); }
    QString getENExplanationText() const { return ui.mleExplanation->getENText(); }
    QString getEEExplanationText() const { return ui.mleExplanation->getEEText(); }
    bool isAnswerTrue() const { return ui.cbAnswerTrue->isChecked(); }
    // Missing answer text, or a right answer without its explanation.
    bool isIncomplete() const;
    void reset();
    // Names the fields after the answer ("Answer 1"), its explanation, and whether it is right.
    void setSubject(const QString &answer);
    void focusFirstEmptyField();

public slots:
    void showExplanationMLE(bool state);

private:
    Ui::AddAnswerWidget ui;
};
