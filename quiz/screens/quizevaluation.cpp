// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/quizevaluation.h"

#include "quiz/screens/controller.h"
#include "quiz/widgets/progresscharts.h"
#include "quiz/widgets/showntext.h"

#include <algorithm>

namespace {

// Shows the outcome of a finished quiz run and feeds the progress charts, which the learner's
// results screen fills through the same showProgress. The constructor takes the settings,
// categories and answered questions from the controller, so the answers must be kept there before
// this screen is built. The figures of the run arrive separately through setResults, which has to
// be called before the score and time labels mean anything.
QString seconds(int value)
{
    return QString::number(value) + QStringLiteral(" s");
}

} // namespace

void showProgress(ProgressCharts *charts, Controller &controller, const QList<qint64> &categoryIds)
{
    QList<double> quizzes;
    // Only the latest quizzes, up to recentQuizzes, reach the chart, even where the caller lists
    // more of them.
    for (const LearnerHistory::PastQuiz &quiz : controller.myQuizzes(recentQuizzes))
        quizzes << quiz.shareRight();
    charts->setQuizzes(quizzes);
    const QHash<qint64, LearnerHistory::Share> shares = controller.myCategoryShares(categoryIds);
    QList<QPair<QString, double>> categories;
    for (qint64 categoryId : categoryIds) {
        const LearnerHistory::Share share = shares.value(categoryId);
        // Leaves out categories without an asked question, which also keeps the division from
        // meeting zero. The cast makes 3 right of 4 a share of 0.75 where integer division would
        // give 0.
        if (share.asked > 0)
            categories.append({controller.getCategoryNameAt(categoryId), double(share.right) / share.asked});
    }
    charts->setCategories(categories);
}

QuizEvaluation::QuizEvaluation(Controller *controller, QWidget *parent)
    : QWidget(parent), controller(controller)
{
    ui.setupUi(this);
    ui.tlDropped->hide();
    // This is the stored setting, not the length of the run: after a repeat of the wrong answers,
    // or when fewer questions could be drawn, the total in setResults differs from it.
    ui.tlNumberOfQuestion->setText(QString::number(controller->getNumberOfQuestions()));
    const int timePerQuestion = controller->getTimePerQuestion();
    ui.tlTimePerQuestion->setText(timePerQuestion != 0 ? seconds(timePerQuestion) : tr("Unlimited"));

    QString categories;
    for (qint64 categoryId : controller->getCurrentCategoryIds())
        categories += ShownText::cut(controller->getCategoryNameAt(categoryId)) + QStringLiteral("; ");
    ui.tlCategories->setText(categories);

    connect(ui.pbMenu, &QPushButton::clicked, controller, &Controller::showMenu);
    connect(ui.pbRestart, &QPushButton::clicked, controller, &Controller::showQuiz);

    const QList<AnsweredQuestion> &answered = controller->getAnsweredQuestions();
    ui.pbReview->setEnabled(!answered.isEmpty());
    // Repeating needs at least one answer that asks for it. For an empty list any_of is false, so
    // a run without answers disables both this button and the review.
    ui.pbRepeat->setEnabled(
        std::any_of(answered.begin(), answered.end(),
                    [](const AnsweredQuestion &question) { return question.needsRepeat(); }));
    connect(ui.pbReview, &QPushButton::clicked, controller, &Controller::showQuizReview);
    connect(ui.pbRepeat, &QPushButton::clicked, controller, &Controller::repeatWrongAnswers);
    showProgress(ui.progress, *controller, controller->getCurrentCategoryIds());
    // The keyboard starts on the way back, the charts after the buttons.
    setTabOrder(ui.pbRestart, ui.progress);
    ui.pbMenu->setFocus();
}

void QuizEvaluation::setResults(int numberOfTrueAnsweredQuestions, int numberOfQuestions, int usedSeconds,
                                int droppedQuestions, const QString &keepFailure)
{
    QStringList notes;
    if (droppedQuestions > 0)
        notes << tr("%n question(s) were left out: deleted while the quiz ran.", "", droppedQuestions);
    if (!keepFailure.isEmpty())
        notes << tr("The results could not be kept in the question bank: %1").arg(keepFailure);
    // Both notes can apply at once and then take a line each. Without notes the label is hidden
    // again, so a second call leaves no old text on display.
    ui.tlDropped->setVisible(!notes.isEmpty());
    ui.tlDropped->setText(notes.join(QLatin1Char('\n')));
    // The quiz removes dropped questions before it passes the total: 10 drawn, 2 dropped and 6
    // right show "6 / 8" and 75 %.
    ui.tlCorrect->setText(QString::number(numberOfTrueAnsweredQuestions) + QStringLiteral(" / ") +
                          QString::number(numberOfQuestions));
    // A run without questions has no share and no average: it shows 0 for both.
    const double percent = numberOfQuestions == 0
                               ? 0.0
                               : double(numberOfTrueAnsweredQuestions) / double(numberOfQuestions) * 100;
    // Six significant digits without trailing zeros: 2 of 3 shows 66.6667 %, 1 of 2 shows 50 %.
    ui.tlCorrectPercent->setText(QString::number(percent, 'g', 6) + QStringLiteral(" %"));
    ui.tlTotalTime->setText(seconds(usedSeconds));
    // Integer division drops the fraction: 50 seconds over 8 questions show as 6 s.
    ui.tlAverageTimePerQuestion->setText(
        seconds(numberOfQuestions == 0 ? 0 : usedSeconds / numberOfQuestions));
}
