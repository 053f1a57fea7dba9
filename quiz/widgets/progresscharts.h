// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/widgets/chartview.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// A learner's progress in two bar charts side by side: the share right in each of the latest quizzes,
// oldest first, and the share right over all time in each category given. The values stand on the bars,
// so that they read without colour; each chart has an accessible name and says its figures in words.
class ProgressCharts : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressCharts(QWidget *parent = nullptr);

    // Shares from 0 to 1.
    void setQuizzes(const QList<double> &shares);
    void setCategories(const QList<QPair<QString, double>> &shares);

    // What each chart says in words, as a screen reader hears it.
    QString quizzesInWords() const;
    QString categoriesInWords() const;

private:
    QChartView *m_quizzes;
    QChartView *m_categories;
};
