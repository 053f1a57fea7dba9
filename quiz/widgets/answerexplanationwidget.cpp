// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/answerexplanationwidget.h"

#include "quiz/widgets/questionanswerwidget.h"
#include "quiz/widgets/showntext.h"
#include "quiz/widgets/solutioncolours.h"

#include <QPushButton>

#include <algorithm>

namespace {

// The verdict and its sign stay when the explanations are replaced.
const int verdictItems = 2;

} // namespace

AnswerExplanationWidget::AnswerExplanationWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    resultSign = new QLabel(this);
    resultSign->setObjectName(QStringLiteral("tlResultSign"));
    // The sign stands before the verdict; the explanations line up under the verdict's text.
    ui.gridLayout->removeWidget(ui.tlResult);
    ui.gridLayout->addWidget(resultSign, 0, 0, Qt::AlignTop);
    ui.gridLayout->addWidget(ui.tlResult, 0, 1);
    ui.gridLayout->setColumnStretch(1, 1);
    // Bold alone: family and size still come from the window, which sets them after this is built.
    QFont bold;
    bold.setBold(true);
    ui.tlResult->setFont(bold);
    resultSign->setFont(bold);
    ui.tlResult->setFocusPolicy(Qt::StrongFocus);
    // Room for the focus ring around the text.
    ui.tlResult->setContentsMargins(4, 2, 4, 2);
}

void AnswerExplanationWidget::focusVerdict()
{
    ui.tlResult->setFocus();
}

void AnswerExplanationWidget::setResult(bool answeredCorrectly)
{
    ui.tlResult->setText(answeredCorrectly ? tr("You answered the question correctly!")
                                           : tr("You answered the question wrongly!"));
    resultSign->setText(answeredCorrectly ? QuestionAnswerWidget::rightSign()
                                          : QuestionAnswerWidget::wrongSign());
    QPalette palette = ui.tlResult->palette();
    const QColor background = palette.color(QPalette::Window);
    palette.setColor(QPalette::WindowText, answeredCorrectly ? SolutionColours::right(background)
                                                             : SolutionColours::wrong(background));
    ui.tlResult->setPalette(palette);
    resultSign->setPalette(palette);
}

void AnswerExplanationWidget::setExplanations(const QStringList &lines)
{
    // The previous question's lines go.
    while (ui.gridLayout->count() > verdictItems) {
        QLayoutItem *item = ui.gridLayout->takeAt(ui.gridLayout->count() - 1);
        delete item->widget();
        delete item;
    }
    ui.tlResult->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    for (const QString &line : lines) {
        auto *label = new QLabel(ShownText::cut(line), this);
        label->setWordWrap(true);
        ui.gridLayout->addWidget(label, ui.gridLayout->rowCount(), 1);
    }
    if (std::any_of(lines.begin(), lines.end(), ShownText::isCut)) {
        auto *whole = new QPushButton(tr("Show the whole texts"), this);
        whole->setObjectName(QStringLiteral("wholeTexts"));
        connect(whole, &QPushButton::clicked, this, [this, lines] { ShownText::showWhole(this, lines); });
        ui.gridLayout->addWidget(whole, ui.gridLayout->rowCount(), 1, Qt::AlignLeft);
    }
}
