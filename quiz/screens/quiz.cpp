// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/quiz.h"

#include "quiz/core/learner.h"
#include "quiz/core/quizrandom.h"
#include "quiz/screens/controller.h"
#include "quiz/widgets/checkbox.h"
#include "quiz/widgets/showntext.h"
#include "quiz/widgets/taborder.h"

#include <QDebug>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>

Quiz::Quiz(Controller *controller, QWidget *parent) : QWidget(parent), controller(controller)
{
    QuizRandom::seedWithTime();
    ui.setupUi(this);
    ui.answerExplanationWidget->hide();
    // The explanations wrap to their lines only once laid out: the solution is scrolled again then.
    connect(ui.mainScrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, &Quiz::showVerdictWhole);
    // Questions, answers and explanations use the window's width, not a column that shifts with each text.
    ui.horizontalLayout->setStretch(1, 1);
    ui.horizontalLayout_2->setStretch(1, 1);
    // Return moves on like "->", so a whole run works from the keyboard; on a focused button it presses
    // that button, as Space does.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this] {
            auto *focused = qobject_cast<QPushButton *>(focusWidget());
            (focused ? focused : ui.pbForward)->click();
        });
    }

    // A repeat of the wrong answers asks exactly those, with the time of the quiz they came from.
    const std::optional<Controller::RepeatPlan> repeat = controller->takeRepeatPlan();
    int seconds = repeat ? repeat->secondsPerQuestion : controller->getTimePerQuestion();
    secondsPerQuestion = seconds;
    if (seconds != 0) {
        connect(ui.countdown, &Countdown::timeout, this, &Quiz::timeUp);
    } else {
        ui.countdown->hide();
        ui.line_2->hide();
        seconds = untimedSeconds;
    }
    ui.countdown->start(seconds);

    connect(controller, &Controller::quizQuitted, ui.countdown, &Countdown::stop);
    connect(controller, &Controller::quizQuitted, this,
            [this] { this->controller->keepCancelledQuiz(answered); });
    connect(ui.pbCancel, &QPushButton::clicked, controller, &Controller::showQuizCancelWindow);
    connect(ui.pbForward, &QPushButton::clicked, this, &Quiz::nextStep);

    if (repeat) {
        questionIds = drawQuestions(repeat->questionIds, 0);
    } else {
        const QList<qint64> candidates =
            controller->getQuestionIdsToCategoryIds(controller->getCurrentCategoryIds());
        if (candidates.isEmpty())
            qDebug() << "Es gibt keine Fragen zur Auswahl!";
        const auto askable = [controller](qint64 questionId) { return controller->isAskable(questionId); };
        // Practice without any question asked before draws as without it.
        const QList<qint64> practice = Learner::current().practisesWeakQuestions
                                           ? controller->inPracticeOrder(candidates)
                                           : QList<qint64>();
        questionIds = practice.isEmpty()
                          ? drawDistinct(candidates, controller->getNumberOfQuestions(), askable)
                          : firstAskable(practice, controller->getNumberOfQuestions(), askable);
    }
    nextStep();
}

QList<qint64> Quiz::drawQuestions(const QList<qint64> &candidates, int n,
                                  const std::function<bool(qint64)> &askable)
{
    // A category stored twice among the chosen ones lists its questions twice: the draw ends when every
    // distinct question is drawn, so repeats must not count.
    QList<qint64> distinct;
    QSet<qint64> seen;
    for (qint64 candidate : candidates) {
        if (!seen.contains(candidate)) {
            seen.insert(candidate);
            distinct.append(candidate);
        }
    }
    return drawDistinct(distinct, n, askable);
}

QList<qint64> Quiz::drawDistinct(const QList<qint64> &distinct, int n,
                                 const std::function<bool(qint64)> &askable)
{
    QList<qint64> drawn;
    if (distinct.isEmpty())
        return drawn;
    QSet<qint64> taken;
    // The count is checked after each draw, so n = 0 never stops the loop early.
    do {
        const qint64 candidate = distinct.at(QuizRandom::draw(distinct.size()));
        if (!taken.contains(candidate)) {
            taken.insert(candidate);
            if (!askable || askable(candidate))
                drawn.append(candidate);
        }
    } while (taken.size() < distinct.size() && drawn.size() != n);
    return drawn;
}

QList<qint64> Quiz::firstAskable(const QList<qint64> &ordered, int n,
                                 const std::function<bool(qint64)> &askable)
{
    QList<qint64> taken;
    for (qint64 candidate : ordered) {
        if (n > 0 && taken.size() == n)
            break;
        if (askable(candidate))
            taken.append(candidate);
    }
    return taken;
}

void Quiz::nextStep()
{
    if (questionNext) {
        // A question deleted meanwhile, or left without answers, is not asked: it is dropped.
        while (currentQuestionNumber < questionIds.size() &&
               !controller->isAskable(questionIds.at(currentQuestionNumber))) {
            questionIds.removeAt(currentQuestionNumber);
            ++droppedQuestions;
        }
        if (currentQuestionNumber >= questionIds.size()) {
            controller->keepAnsweredQuestions(answered, secondsPerQuestion);
            controller->showQuizEvaluation(rightAnswers, questionIds.size(), usedTime, droppedQuestions);
            return;
        }
        timedOut = false;
        ui.line_4->hide();
        ui.answerExplanationWidget->hide();
        questionNext = false;
        ui.countdown->restart();
        nextQuestion();
        ui.mainScrollArea->verticalScrollBar()->setValue(0);
    } else {
        ui.line_4->show();
        ui.answerExplanationWidget->show();
        questionNext = true;
        checkQuestion();
        ui.countdown->stop();
        ui.mainScrollAreaWidget->layout()->activate();
        showVerdictWhole();
        ui.answerExplanationWidget->focusVerdict();
    }
}

void Quiz::showVerdictWhole()
{
    if (!questionNext || ui.answerExplanationWidget->isHidden())
        return;
    // The verdict and the explanations are what the user reads next: all of them in sight where they
    // fit, with as much of the answers above them as there is room for.
    const QRect verdict(ui.answerExplanationWidget->mapTo(ui.mainScrollAreaWidget, QPoint()),
                        ui.answerExplanationWidget->size());
    const int visible = ui.mainScrollArea->viewport()->height();
    ui.mainScrollArea->verticalScrollBar()->setValue(
        verdict.height() <= visible ? verdict.bottom() + 1 - visible : verdict.top());
}

void Quiz::nextQuestion()
{
    ++currentQuestionNumber;
    ui.tlCurrentQuestionNumber->setText(QString::number(currentQuestionNumber) + QStringLiteral(" / ") +
                                        QString::number(questionIds.size()));
    const qint64 questionId = questionIds.at(currentQuestionNumber - 1);
    category = controller->getCategoryNameForQuestionId(questionId);
    ui.tlCurrentQuestionCategory->setText(ShownText::cut(category));
    ui.questionAnswerWidget->setQuestion(controller->getQuestionTextAt(questionId),
                                         controller->getTrueAnswerTextsToQuestionId(questionId),
                                         controller->getTrueAnswerIdsToQuestionId(questionId),
                                         controller->getFalseAnswerTextsToQuestionId(questionId),
                                         controller->getFalseAnswerIdsToQuestionId(questionId));
    // The answers come first for the keyboard, then "->", then Cancel.
    QList<QWidget *> order;
    for (CheckBox *answer : ui.questionAnswerWidget->findChildren<CheckBox *>())
        order.append(answer);
    order << ui.pbForward << ui.pbCancel;
    chainTabOrder(order);
    order.first()->setFocus();
}

void Quiz::timeUp()
{
    timedOut = true;
    nextStep();
}

void Quiz::checkQuestion()
{
    QuestionAnswerWidget *answers = ui.questionAnswerWidget;
    if (answers->isAnsweredCorrectly())
        ++rightAnswers;
    const int seconds = ui.countdown->getUsedTime();
    usedTime += seconds;

    // Lines carry the row numbers of the right answers, so they can have gaps.
    QStringList lines;
    const QList<bool> trueFlags = answers->getTrueFlags();
    const QList<qint64> answerIds = answers->getAnswerIds();
    for (int i = 0; i < trueFlags.size(); ++i) {
        if (trueFlags.at(i)) {
            lines.append(tr("Explanation ") + QString::number(i + 1) + QStringLiteral(": ") +
                         controller->getExplanationTextToAnswerId(answerIds.at(i)));
        }
    }
    ui.answerExplanationWidget->setExplanations(lines);
    answers->showSolution();
    answers->setAnswersEnabled(false);
    ui.answerExplanationWidget->setResult(answers->isAnsweredCorrectly());

    AnsweredQuestion record;
    record.questionId = questionIds.at(currentQuestionNumber - 1);
    record.category = category;
    record.text = answers->getQuestionText();
    const QStringList texts = answers->getAnswerTexts();
    const QList<bool> ticked = answers->getTickedFlags();
    for (int i = 0; i < texts.size(); ++i)
        record.answers.append({answerIds.at(i), texts.at(i), ticked.at(i), trueFlags.at(i)});
    record.explanations = lines;
    record.answeredCorrectly = answers->isAnsweredCorrectly();
    record.timedOut = timedOut;
    record.seconds = seconds;
    answered.append(record);
}
