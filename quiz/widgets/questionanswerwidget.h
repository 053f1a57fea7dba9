// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class CheckBox;
class QLabel;
class QPushButton;

// A question with its answer boxes in random order; knows which positions hold right answers.
class QuestionAnswerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QuestionAnswerWidget(QWidget *parent = nullptr);

    // Right texts and ids belong together by position, as do the wrong ones.
    void setQuestion(const QString &questionText, QStringList trueAnswerTexts, QList<qint64> trueAnswerIds,
                     QStringList falseAnswerTexts, QList<qint64> falseAnswerIds);
    void createAnswerRows(int count);
    bool isAnsweredCorrectly() const;
    // Right answers in green with a check mark, wrong ones in red with a cross; the boxes say which.
    void showSolution();
    static QString rightSign();
    static QString wrongSign();
    void setAnswersEnabled(bool enabled);
    QList<qint64> getAnswerIds() const { return answerIds; }
    QList<bool> getTrueFlags() const { return trueFlags; }
    // Texts, whole, and ticks in the order shown.
    QStringList getAnswerTexts() const { return answerTexts; }
    QString getQuestionText() const { return questionText; }
    QList<bool> getTickedFlags() const;

private:
    // Places each answer at a free random position: position first, then which answer.
    void placeAnswers(QStringList texts, QList<qint64> ids, bool isTrue, QList<int> &usedPositions);

    QLabel *questionLabel = nullptr;
    QPushButton *wholeTextsButton = nullptr; // where a text is shown cut
    QString questionText;
    QStringList answerTexts;
    QList<CheckBox *> answerBoxes;
    QList<QLabel *> solutionMarks; // beside each box, shown with the solution
    QList<bool> trueFlags;
    QList<qint64> answerIds;
};
