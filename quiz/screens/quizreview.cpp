// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/quizreview.h"

#include "quiz/screens/controller.h"
#include "quiz/widgets/questionanswerwidget.h"
#include "quiz/widgets/showntext.h"
#include "quiz/widgets/solutioncolours.h"

namespace {

// The quiz's own colours for right and wrong answers, readable on the text's background.
QString colourOf(bool right, const QWidget *text)
{
    const QColor background = text->palette().color(QPalette::Base);
    return (right ? SolutionColours::right(background) : SolutionColours::wrong(background)).name();
}

// Texts are cut as everywhere; the quiz itself shows them whole on request.
QString shown(const QString &text)
{
    return ShownText::cut(text).toHtmlEscaped();
}

QString paragraph(const QString &text)
{
    return QStringLiteral("<p>") + shown(text) + QStringLiteral("</p>");
}

} // namespace

QuizReview::QuizReview(Controller *controller, QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    ui.reviewText->setAccessibleName(tr("Your answers"));
    connect(ui.pbBack, &QPushButton::clicked, controller, &Controller::showLastQuizEvaluation);
    // The text takes the keyboard first, so the arrows and Page keys scroll at once.
    ui.reviewText->setFocus();
}

void QuizReview::setQuestions(const QList<AnsweredQuestion> &questions)
{
    QString html;
    for (int i = 0; i < questions.size(); ++i) {
        const AnsweredQuestion &question = questions.at(i);
        html += QStringLiteral("<h3>") +
                tr("Question %1 / %2: %3").arg(i + 1).arg(questions.size()).arg(shown(question.category)) +
                QStringLiteral("</h3>");
        html += paragraph(question.text);
        html += QStringLiteral("<table cellspacing=\"4\">");
        for (int row = 0; row < question.answers.size(); ++row) {
            const AnsweredQuestion::Answer &answer = question.answers.at(row);
            // Right and wrong also as a sign, for eyes and screen readers that miss the colour.
            html +=
                QStringLiteral("<tr><td>%1:</td><td>%2</td><td style=\"color:%3\">%4 %5</td></tr>")
                    .arg(row + 1)
                    .arg(answer.ticked ? QChar(0x2611) : QChar(0x2610))
                    .arg(colourOf(answer.right, ui.reviewText),
                         answer.right ? QuestionAnswerWidget::rightSign() : QuestionAnswerWidget::wrongSign(),
                         shown(answer.text));
        }
        html += QStringLiteral("</table>");
        const QString verdict = question.answeredCorrectly ? tr("Right") : tr("Wrong");
        const QString time =
            question.timedOut ? tr("time out") : QString::number(question.seconds) + QStringLiteral(" s");
        html += QStringLiteral("<p><b style=\"color:%1\">%2</b> &mdash; %3</p>")
                    .arg(colourOf(question.answeredCorrectly, ui.reviewText), verdict.toHtmlEscaped(),
                         time.toHtmlEscaped());
        for (const QString &line : question.explanations)
            html += paragraph(line);
        if (i + 1 < questions.size())
            html += QStringLiteral("<hr/>");
    }
    ui.reviewText->setHtml(html);
}
