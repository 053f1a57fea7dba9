#include "quiz/widgets/answerexplanationwidget.h"

AnswerExplanationWidget::AnswerExplanationWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
}

void AnswerExplanationWidget::setResult(bool answeredCorrectly)
{
    ui.tlResult->setText(answeredCorrectly ? tr("You answered the question correctly!")
                                           : tr("You answered the question wrongly!"));
}

void AnswerExplanationWidget::setExplanations(const QStringList &lines)
{
    // The verdict stays as the first item; the previous question's lines go.
    while (ui.gridLayout->count() > 1) {
        QLayoutItem *item = ui.gridLayout->takeAt(ui.gridLayout->count() - 1);
        delete item->widget();
        delete item;
    }
    for (const QString &line : lines) {
        auto *label = new QLabel(line, this);
        label->setWordWrap(true);
        ui.gridLayout->addWidget(label, ui.gridLayout->rowCount(), 0);
    }
}
