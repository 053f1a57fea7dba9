// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/progresscharts.h"

#include "quiz/widgets/showntext.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QValueAxis>

#include <algorithm>

CHARTS_BY_QT6_NAMES

namespace {

QString percent(double share)
{
    return QStringLiteral("%1 %").arg(qRound(share * 100));
}

// A bar chart of shares in per cent, a bar for each label: standing bars over short labels, lying
// bars beside long ones. The labels carry the values: Qt Charts draws no value on a bar of 0.
QChart *barChart(const QString &title, const QStringList &labels, const QList<double> &shares,
                 Qt::Orientation bars)
{
    // Lying bars are drawn from the bottom up: the first label goes last, to be read at the top.
    const bool lying = bars == Qt::Horizontal;
    auto *values = new QBarSet(title);
    for (int bar = 0; bar < shares.size(); ++bar)
        *values << qRound(shares.at(lying ? shares.size() - 1 - bar : bar) * 100);
    QAbstractBarSeries *series =
        lying ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries) : new QBarSeries;
    series->append(values);
    auto *chart = new QChart;
    chart->addSeries(series);
    auto *labelAxis = new QBarCategoryAxis;
    for (int bar = 0; bar < labels.size(); ++bar)
        labelAxis->append(labels.at(lying ? labels.size() - 1 - bar : bar));
    auto *valueAxis = new QValueAxis;
    valueAxis->setRange(0, 100);
    valueAxis->setLabelsVisible(false);
    valueAxis->setGridLineVisible(false);
    valueAxis->setLineVisible(false);
    chart->addAxis(labelAxis, lying ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(valueAxis, lying ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(labelAxis);
    series->attachAxis(valueAxis);
    chart->legend()->hide();
    chart->setTitle(title);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// The label, told apart from those before by invisible marks: a bar axis keeps one bar per label.
QString unique(QString label, const QStringList &before)
{
    while (before.contains(label))
        label += QChar(0x200B); // zero width space
    return label;
}

void showChart(QChartView *view, QChart *chart, const QString &name, const QString &inWords)
{
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
    view->setAccessibleName(name);
    view->setAccessibleDescription(inWords);
    view->setToolTip(inWords);
}

} // namespace

ProgressCharts::ProgressCharts(QWidget *parent)
    : QWidget(parent), m_quizzes(new QChartView(this)), m_categories(new QChartView(this))
{
    m_quizzes->setObjectName(QStringLiteral("quizzesChart"));
    m_categories->setObjectName(QStringLiteral("categoriesChart"));
    for (QChartView *view : {m_quizzes, m_categories}) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(220);
        view->setFocusPolicy(Qt::TabFocus);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Halves: the categories' names need the room as much as twenty quizzes' bars.
    layout->addWidget(m_quizzes, 1);
    layout->addWidget(m_categories, 1);
    setQuizzes({});
    setCategories({});
}

void ProgressCharts::setQuizzes(const QList<double> &shares)
{
    QStringList labels;
    for (int quiz = 1; quiz <= shares.size(); ++quiz)
        labels << unique(QString::number(qRound(shares.at(quiz - 1) * 100)), labels);
    const QString title = tr("Your last %n quizzes", nullptr, int(shares.size()));
    QString inWords = tr("No quizzes yet.");
    if (!shares.isEmpty()) {
        const auto [lowest, highest] = std::minmax_element(shares.begin(), shares.end());
        inWords = *lowest == *highest
                      ? tr("%1: %2 right.").arg(title, percent(*lowest))
                      : tr("%1: %2 to %3 right, the latest %4.")
                            .arg(title, percent(*lowest), percent(*highest), percent(shares.last()));
    }
    // Numbers alone, so that twenty of them fit under their bars; the title says what they count.
    showChart(m_quizzes,
              barChart(QStringLiteral("%1 (%2)").arg(title, tr("% right")), labels, shares, Qt::Vertical),
              title, inWords);
}

void ProgressCharts::setCategories(const QList<QPair<QString, double>> &shares)
{
    QStringList labels;
    QList<double> values;
    QStringList said;
    for (const auto &[name, share] : shares) {
        // The value first: a long name is cut short at its end.
        labels << unique(percent(share) + QStringLiteral("  ") + ShownText::cut(name), labels);
        values << share;
        said << QStringLiteral("%1 %2").arg(name, percent(share));
    }
    const QString title = tr("Right in each category, all your quizzes");
    const QString inWords = shares.isEmpty()
                                ? tr("No categories yet.")
                                : QStringLiteral("%1: %2.").arg(title, said.join(QStringLiteral(", ")));
    // The names need the width: the bars lie beside them.
    showChart(m_categories, barChart(title, labels, values, Qt::Horizontal), title, inWords);
}

QString ProgressCharts::quizzesInWords() const
{
    return m_quizzes->accessibleDescription();
}

QString ProgressCharts::categoriesInWords() const
{
    return m_categories->accessibleDescription();
}
