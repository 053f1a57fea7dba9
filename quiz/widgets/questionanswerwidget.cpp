// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/questionanswerwidget.h"

#include "quiz/core/quizrandom.h"
#include "quiz/widgets/checkbox.h"
#include "quiz/widgets/showntext.h"
#include "quiz/widgets/solutioncolours.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

// Shows one question over a grid of numbered answer boxes, with right and wrong answers mixed at
// random, and compares the ticks with the right answers. setQuestion rebuilds the grid through
// createAnswerRows, then placeAnswers fills it, first with the right answers and then with the
// wrong ones. The lists of boxes, marks, flags, ids and texts share one index, the row less one,
// so they must grow and empty together. The label and button pointers stay null until rows are
// created.
QuestionAnswerWidget::QuestionAnswerWidget(QWidget *parent) : QWidget(parent)
{
    QuizRandom::seedWithTime();
}

void QuestionAnswerWidget::setQuestion(const QString &questionText, QStringList trueAnswerTexts,
                                       QList<qint64> trueAnswerIds, QStringList falseAnswerTexts,
                                       QList<qint64> falseAnswerIds)
{
    // The rows must exist before anything is placed, one for each answer of either kind:
    // placeAnswers looks for a free row until it finds one, so with too few its loop would not
    // end.
    createAnswerRows(trueAnswerTexts.size() + falseAnswerTexts.size());
    this->questionText = questionText;
    questionLabel->setText(ShownText::cut(questionText));
    // Shared by both calls, so that a wrong answer can't land on a row that a right one has taken.
    QList<int> usedPositions;
    placeAnswers(trueAnswerTexts, trueAnswerIds, true, usedPositions);
    placeAnswers(falseAnswerTexts, falseAnswerIds, false, usedPositions);
    const QStringList texts = QStringList{questionText} + answerTexts;
    wholeTextsButton->setVisible(std::any_of(texts.begin(), texts.end(), ShownText::isCut));
    // The keyboard starts on the first answer: a screen reader says the question with it.
    if (!answerBoxes.isEmpty())
        answerBoxes.first()->setSpokenDescription(questionText);
}

// Uses each draw as an index, so draw(n) has to give 0 to n - 1. With rows 0 and 2 of three taken,
// it draws again until 1 comes up.
void QuestionAnswerWidget::placeAnswers(QStringList texts, QList<qint64> ids, bool isTrue,
                                        QList<int> &usedPositions)
{
    const int placed = texts.size();
    for (int i = 0; i < placed; ++i) {
        int position;
        do {
            position = QuizRandom::draw(answerBoxes.size());
        } while (usedPositions.contains(position));
        usedPositions.append(position);
        trueFlags[position] = isTrue;

        // Text and id leave their lists together, so that the rest still match: from A, B, C with
        // ids 7, 8, 9 a draw of 1 takes B and 8 and leaves A, C with 7, 9. A text without an id
        // gets -1.
        const int answer = QuizRandom::draw(texts.size());
        answerTexts[position] = texts.takeAt(answer);
        answerBoxes.at(position)->setText(ShownText::cut(answerTexts.at(position)));
        answerBoxes.at(position)->setSpokenText(answerTexts.at(position));
        answerIds[position] = ids.value(answer, -1);
        if (answer < ids.size())
            ids.removeAt(answer);
    }
}

void QuestionAnswerWidget::createAnswerRows(int count)
{
    answerBoxes.clear();
    solutionMarks.clear();
    trueFlags.clear();
    answerIds.clear();
    answerTexts.clear();
    // The question label and the button lie in the old grid too and are deleted with the rows;
    // both pointers are set anew below. The old layout must go first, as a widget holds only one.
    if (QLayout *old = layout()) {
        while (QLayoutItem *item = old->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        delete old;
    }

    auto *grid = new QGridLayout(this);
    questionLabel = new QLabel(this);
    questionLabel->setWordWrap(true);
    // A wrapped label asks for little width; keep the question readable between the centring spacers.
    questionLabel->setMinimumWidth(400);
    grid->addWidget(questionLabel, 0, 0, 1, 3);
    for (int row = 1; row <= count; ++row) {
        auto *box = new CheckBox;
        answerBoxes.append(box);
        trueFlags.append(false);
        answerIds.append(-1);
        answerTexts.append(QString());
        grid->addWidget(new QLabel(QString::number(row) + QStringLiteral(":")), row, 0);
        grid->addWidget(box, row, 1);
        auto *mark = new QLabel;
        mark->setObjectName(QStringLiteral("solutionMark%1").arg(row));
        mark->hide();
        solutionMarks.append(mark);
        grid->addWidget(mark, row, 2);
    }
    wholeTextsButton = new QPushButton(tr("Show the whole texts"), this);
    wholeTextsButton->setObjectName(QStringLiteral("wholeTexts"));
    wholeTextsButton->hide();
    grid->addWidget(wholeTextsButton, count + 1, 1, Qt::AlignLeft);
    connect(wholeTextsButton, &QPushButton::clicked, this,
            [this] { ShownText::showWhole(this, QStringList{questionText} + answerTexts); });
}

QString QuestionAnswerWidget::rightSign()
{
    return QStringLiteral("\u2713"); // check mark
}

QString QuestionAnswerWidget::wrongSign()
{
    return QStringLiteral("\u2717"); // ballot x
}

// Every box must match its flag: a missed right answer fails as much as a ticked wrong one.
// Without any rows the result is true.
bool QuestionAnswerWidget::isAnsweredCorrectly() const
{
    for (int i = 0; i < answerBoxes.size(); ++i) {
        if (answerBoxes.at(i)->isChecked() != trueFlags.at(i))
            return false;
    }
    return true;
}

QList<bool> QuestionAnswerWidget::getTickedFlags() const
{
    QList<bool> ticked;
    for (const CheckBox *box : answerBoxes)
        ticked.append(box->isChecked());
    return ticked;
}

void QuestionAnswerWidget::showSolution()
{
    for (int i = 0; i < answerBoxes.size(); ++i) {
        CheckBox *box = answerBoxes.at(i);
        QPalette palette = box->palette();
        const QColor background = palette.color(QPalette::Window);
        const QColor colour =
            trueFlags.at(i) ? SolutionColours::right(background) : SolutionColours::wrong(background);
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        box->setPalette(palette);
        // The colour is repeated as a sign beside the answer and in words for a screen reader.
        const QString state = trueFlags.at(i) ? tr("Right answer") : tr("Wrong answer");
        // On the first box this replaces the question, which setQuestion had put there as the
        // description.
        box->setSpokenDescription(state);
        QLabel *mark = solutionMarks.at(i);
        mark->setText(trueFlags.at(i) ? rightSign() : wrongSign());
        mark->setAccessibleName(state);
        mark->setPalette(palette);
        mark->show();
    }
}

void QuestionAnswerWidget::setAnswersEnabled(bool enabled)
{
    for (CheckBox *box : qAsConst(answerBoxes))
        box->setEnabled(enabled);
}
