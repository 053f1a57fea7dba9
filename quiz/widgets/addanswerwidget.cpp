// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/addanswerwidget.h"

#include "quiz/widgets/spokenname.h"

// Collects one answer and, for a right one, its explanation, each in an editor for three
// languages. A click on the check box hands its new state to showExplanationMLE, which shows or
// hides caption and editor as a pair. Questions about missing text and moves of the focus go on to
// the two editors.
AddAnswerWidget::AddAnswerWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.cbAnswerTrue, &QCheckBox::clicked, this, &AddAnswerWidget::showExplanationMLE);
    showExplanationMLE(false);
}

bool AddAnswerWidget::isIncomplete() const
{
    // An empty explanation counts only while the box is checked, so a wrong answer is complete
    // with its answer text alone.
    return ui.mleAnswer->isIncomplete() || (isAnswerTrue() && ui.mleExplanation->isIncomplete());
}

void AddAnswerWidget::reset()
{
    ui.mleAnswer->clear();
    ui.mleExplanation->clear();
    ui.cbAnswerTrue->setChecked(false);
}

void AddAnswerWidget::setSubject(const QString &answer)
{
    ui.mleAnswer->setSubject(answer);
    ui.mleExplanation->setSubject(
        SpokenName::ofPart(answer, SpokenName::fromCaption(ui.tlExplanation->text())));
    ui.cbAnswerTrue->setAccessibleName(SpokenName::ofPart(answer, ui.cbAnswerTrue->text()));
}

void AddAnswerWidget::focusFirstEmptyField()
{
    if (ui.mleAnswer->isIncomplete())
        ui.mleAnswer->focusFirstEmptyField();
    else
        ui.mleExplanation->focusFirstEmptyField();
}

void AddAnswerWidget::showExplanationMLE(bool state)
{
    ui.tlExplanation->setVisible(state);
    ui.mleExplanation->setVisible(state);
}
