// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/statisticswindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>

#include <map>
#include <utility>

// Shows the results of a quiz bank as a chart and a table, narrowed by learner, day and category.
// A change of learner or day reads the results anew in reload(), which refills the category box,
// the model and the chart; a change of category only narrows what was already read, in
// applyCategory(). The model holds the questions for both table and chart, and m_failure carries
// the outcome of the last read to the summary line. fillFilters() must run before the first
// reload(), which takes the learner from the box it fills.
CHARTS_BY_QT6_NAMES

namespace {

// The categories met, by name, each with its id and the label that tells it apart: two categories of
// the same name (as in a language not yet translated) stay two, their ids beside their names.
struct CategoryLabel
{
    qint64 id;
    QString label;
};
// Gathers the distinct pairs of name and id first and counts the ids behind each name, since a
// label can be chosen only when all are known. "Basics" with the ids 3 and 7 and "Signs" with the
// id 5 give "Basics (3)", "Basics (7)" and "Signs". The map sorts them by name, then by id.
QVector<CategoryLabel> categoriesOf(const QVector<BankStatistics::Question> &questions)
{
    std::map<std::pair<QString, qint64>, int> byName;
    QHash<QString, int> named;
    for (const BankStatistics::Question &question : questions) {
        // The insertion succeeds only the first time a pair is met, so ten questions of one
        // category count its name once.
        if (byName.emplace(std::make_pair(question.category, question.categoryId), 0).second)
            ++named[question.category];
    }
    QVector<CategoryLabel> labels;
    for (const auto &entry : byName) {
        const QString &name = entry.first.first;
        const qint64 id = entry.first.second;
        labels.append({id, named.value(name) > 1 ? QStringLiteral("%1 (%2)").arg(name).arg(id) : name});
    }
    return labels;
}

} // namespace

StatisticsWindow::StatisticsWindow(const QString &bankAddress, qint64 langId, WorkRunner runner,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window), m_address(bankAddress), m_langId(langId), m_runner(std::move(runner)),
      m_category(new QComboBox), m_learner(new QComboBox), m_sinceChosen(new QCheckBox(tr("&Since:"))),
      m_since(new QDateEdit(QDate::currentDate().addDays(-30))), m_summary(new QLabel),
      m_chart(new QChartView), m_table(new QTableView), m_model(new StatisticsModel(this))
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("Statistics"));
    // The window frees itself when closed, so a plain pointer kept to it dangles from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    m_category->setObjectName(QStringLiteral("statisticsCategory"));
    m_learner->setObjectName(QStringLiteral("statisticsLearner"));
    m_sinceChosen->setObjectName(QStringLiteral("statisticsSinceChosen"));
    m_since->setObjectName(QStringLiteral("statisticsSince"));
    m_table->setObjectName(QStringLiteral("statisticsTable"));
    m_chart->setObjectName(QStringLiteral("statisticsChart"));
    m_since->setCalendarPopup(true);
    m_since->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_since->setEnabled(false);
    m_category->setAccessibleName(tr("Category"));
    m_learner->setAccessibleName(tr("Learner"));
    m_since->setAccessibleName(tr("Since"));
    m_chart->setAccessibleName(tr("Share answered right in each category"));
    m_table->setAccessibleName(tr("Questions asked"));

    auto *categoryCaption = new QLabel(tr("&Category:"));
    categoryCaption->setBuddy(m_category);
    auto *learnerCaption = new QLabel(tr("&Learner:"));
    learnerCaption->setBuddy(m_learner);
    auto *filters = new QHBoxLayout;
    filters->addWidget(categoryCaption);
    filters->addWidget(m_category, 1);
    filters->addWidget(learnerCaption);
    filters->addWidget(m_learner, 1);
    filters->addWidget(m_sinceChosen);
    filters->addWidget(m_since);

    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(180);
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    // Ascending puts the questions with the smallest share of right answers first. The model keeps
    // this order when a later read hands it new questions.
    m_table->sortByColumn(StatisticsModel::ShareRight, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // The numbers take what their header and figures need; the texts share the rest. Measured from the
    // header, not the rows, which may be many.
    QHeaderView *header = m_table->horizontalHeader();
    // Relies on the order of the model's columns: Category and Question come before Asked, and
    // MostChosenWrong is the only text after it.
    for (int column = StatisticsModel::Asked; column < StatisticsModel::ColumnCount; ++column) {
        if (column == StatisticsModel::MostChosenWrong)
            continue;
        const QString title = m_model->headerData(column, Qt::Horizontal).toString();
        // The wider of title and sample figure, plus 16 pixels of room: a title of 40 and a sample
        // of 52 give 68.
        header->resizeSection(column, std::max(fontMetrics().horizontalAdvance(title),
                                               fontMetrics().horizontalAdvance(QStringLiteral("100.0 s"))) +
                                          16);
    }
    header->setStretchLastSection(false);
    header->setSectionResizeMode(StatisticsModel::Question, QHeaderView::Stretch);
    header->setSectionResizeMode(StatisticsModel::MostChosenWrong, QHeaderView::Stretch);
    m_table->setWordWrap(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_chart, 2);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 3);
    resize(900, 640);

    // Connected before the boxes are filled, so the functions that fill them have to block their
    // signals.
    connect(m_category, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StatisticsWindow::applyCategory);
    connect(m_learner, qOverload<int>(&QComboBox::currentIndexChanged), this, &StatisticsWindow::reload);
    connect(m_sinceChosen, &QCheckBox::toggled, m_since, &QWidget::setEnabled);
    connect(m_sinceChosen, &QCheckBox::toggled, this, &StatisticsWindow::reload);
    // While the box is unticked the date filters nothing, so a change of it needs no read.
    connect(m_since, &QDateEdit::dateChanged, this, [this] {
        if (m_sinceChosen->isChecked())
            reload();
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // The view's row is not an index into the questions read; question() translates it through
        // the sorting and the category shown.
        const BankStatistics::Question &question = m_model->question(index.row());
        emit showQuestion(question.categoryId, question.questionId);
    });
    fillFilters();
    reload();
}

void StatisticsWindow::fillFilters()
{
    QList<BankStatistics::Learner> learners;
    // The work writes into a local that is used right after, so the runner must not return before
    // the work is done.
    m_runner({tr("Reading the results")}, WorkProgress(),
             [this, &learners] { learners = BankStatistics::learners(m_address); });
    // The first entry added to an empty box changes its current index, which would start a
    // reload() in the middle of the filling.
    const QSignalBlocker blocker(m_learner);
    m_learner->addItem(tr("every learner"), QString());
    // A learner without a name is listed by the first eight characters of the id, while the
    // entry's data keeps the whole id for the filter.
    for (const BankStatistics::Learner &learner : qAsConst(learners))
        m_learner->addItem(learner.name.isEmpty() ? tr("without a name (%1)").arg(learner.id.left(8))
                                                  : learner.name,
                           learner.id);
}

void StatisticsWindow::reload()
{
    QVector<BankStatistics::Question> questions;
    QString failure;
    // Taken from the widgets before the work starts, so that the work itself touches none of them.
    // Without a chosen day the date is a null one, and "every learner" gives an empty id.
    const BankStatistics::Filter filter{m_sinceChosen->isChecked() ? m_since->date() : QDate(),
                                        m_learner->currentData().toString()};
    m_runner({tr("Reading the results")}, WorkProgress(),
             [&] { BankStatistics::read(m_address, filter, m_langId, questions, failure); });
    // The categories met, for the filter, kept as chosen where they are still there.
    const QVariant chosen = m_category->currentData();
    {
        // Clearing and refilling would call applyCategory() while the model still holds the
        // previous questions. It is called once below instead, when the model is up to date.
        const QSignalBlocker blocker(m_category);
        m_category->clear();
        m_category->addItem(tr("every category"), qint64(0));
        for (const CategoryLabel &category : categoriesOf(questions))
            m_category->addItem(category.label, category.id);
        // findData() gives -1 when the chosen category is not among the new results, and the
        // maximum turns that into 0, the entry for every category. The first read, with nothing
        // chosen yet, ends there too.
        m_category->setCurrentIndex(std::max(0, m_category->findData(chosen)));
    }
    // Set before applyCategory(), which words the summary by it. The failure is tested first
    // there, or a failed read without questions would pass for a bank without results.
    m_failure = failure;
    m_model->setQuestions(std::move(questions));
    applyCategory();
    drawChart();
}

void StatisticsWindow::applyCategory()
{
    const qint64 categoryId = m_category->currentData().toLongLong();
    m_model->showCategory(categoryId);
    if (!m_failure.isEmpty())
        m_summary->setText(tr("The results cannot be read: %1").arg(m_failure));
    else if (m_model->questions().isEmpty())
        m_summary->setText(tr("No results yet: the quiz keeps them as learners answer."));
    else
        m_summary->setText(tr("%n question(s) asked", nullptr, m_model->rowCount()));
}

void StatisticsWindow::drawChart()
{
    // Goes over all questions read, not the rows shown, so choosing a category leaves the chart as
    // it is. Counts are summed before dividing: 1 right of 1 and 3 of 9 make 4 of 10, a share of
    // 40 %, not the mean of the two shares.
    QHash<qint64, QPair<int, int>> byCategory; // right, asked
    for (const BankStatistics::Question &question : m_model->questions()) {
        byCategory[question.categoryId].first += question.right;
        byCategory[question.categoryId].second += question.asked;
    }
    auto *shares = new QBarSet(tr("Answered right (%)"));
    QStringList names;
    // Bars and names are filled in the same pass, since the chart matches them by position alone.
    for (const CategoryLabel &category : categoriesOf(m_model->questions())) {
        const QPair<int, int> counted = byCategory.value(category.id);
        *shares << 100.0 * counted.first / std::max(1, counted.second);
        names << category.label;
    }
    auto *series = new QBarSeries;
    series->append(shares);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value %"));
    series->setLabelsPrecision(3);
    auto *chart = new QChart;
    chart->addSeries(series);
    auto *axisX = new QBarCategoryAxis;
    // The axis does not take a label twice, which would shift the names against the bars; this is
    // why categories of the same name need their ids here.
    axisX->append(names);
    auto *axisY = new QValueAxis;
    axisY->setRange(0, 100);
    axisY->setLabelFormat(QStringLiteral("%d %"));
    // An axis has to be added to the chart before the series can be attached to it.
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    chart->legend()->hide();
    chart->setTitle(tr("Share answered right in each category"));
    // The view gives up its former chart when it gets a new one, so that chart is freed here, and
    // only after the swap, as the view uses it until then.
    QChart *old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
}
