#include "quiz/widgets/addanswerwidget.h"

AddAnswerWidget::AddAnswerWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.cbAnswerTrue, &QCheckBox::clicked, this, &AddAnswerWidget::showExplanationMLE);
    showExplanationMLE(false);
}

bool AddAnswerWidget::isIncomplete() const
{
    return ui.mleAnswer->isIncomplete() || (isAnswerTrue() && ui.mleExplanation->isIncomplete());
}

void AddAnswerWidget::reset()
{
    ui.mleAnswer->clear();
    ui.mleExplanation->clear();
    ui.cbAnswerTrue->setChecked(false);
}

void AddAnswerWidget::showExplanationMLE(bool state)
{
    ui.tlExplanation->setVisible(state);
    ui.mleExplanation->setVisible(state);
}
