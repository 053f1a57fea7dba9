// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/widgets/chartview.h"

#include "editor/model/bankstatistics.h"
#include "editor/model/workprogress.h"
#include "editor/ui/statisticsmodel.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTableView;

// What the quiz's results say of the bank: a bar chart of the share answered right in each category,
// and the questions asked with their figures, narrowed by category, learner and day. The results are
// read from the saved bank on a connection of the window's own, beside the window; a double-click on a
// question shows it in the three lists.
class StatisticsWindow : public QWidget
{
    Q_OBJECT
public:
    // The bank at the address; texts in the language langId; the reads run through runner.
    StatisticsWindow(const QString &bankAddress, qint64 langId, WorkRunner runner, QWidget *parent = nullptr);

    // Reads the results again, as the filters say.
    void reload();

signals:
    void showQuestion(qint64 categoryId, qint64 questionId);

private:
    void fillFilters();
    void applyCategory();
    void drawChart();

    QString m_address;
    qint64 m_langId;
    WorkRunner m_runner;
    QString m_failure; // why the last read failed
    QComboBox *m_category;
    QComboBox *m_learner;
    QCheckBox *m_sinceChosen;
    QDateEdit *m_since;
    QLabel *m_summary;
    QChartView *m_chart;
    QTableView *m_table;
    StatisticsModel *m_model;
};
