// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/answerexplanationwidget.h"

#include "quiz/widgets/showntext.h"

#include <QPushButton>

#include <algorithm>

// Shows the verdict and, below it, a wrapped label for each explanation, replaced whenever new
// explanations are set. The labels may be cut, but the verdict's accessible description holds the
// full lines. Set the result and explanations before moving the focus to the verdict, so that a
// screen reader meets the current ones.
AnswerExplanationWidget::AnswerExplanationWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    // A QLabel takes no focus by default; without this policy Tab would pass the verdict by.
    ui.tlResult->setFocusPolicy(Qt::StrongFocus);
}

void AnswerExplanationWidget::focusVerdict()
{
    ui.tlResult->setFocus();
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
        // takeAt hands over only the layout item. The widget still belongs to this parent and
        // would stay on screen if it were not deleted too.
        delete item->widget();
        delete item;
    }
    ui.tlResult->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    for (const QString &line : lines) {
        auto *label = new QLabel(ShownText::cut(line), this);
        label->setWordWrap(true);
        ui.gridLayout->addWidget(label, ui.gridLayout->rowCount(), 0);
    }
    if (std::any_of(lines.begin(), lines.end(), ShownText::isCut)) {
        auto *whole = new QPushButton(tr("Show the whole texts"), this);
        whole->setObjectName(QStringLiteral("wholeTexts"));
        // The lambda keeps its own copy of the list, since the click comes long after the caller's
        // reference has ended.
        connect(whole, &QPushButton::clicked, this, [this, lines] { ShownText::showWhole(this, lines); });
        ui.gridLayout->addWidget(whole, ui.gridLayout->rowCount(), 0, Qt::AlignLeft);
    }
}
