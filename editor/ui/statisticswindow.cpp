#include "editor/ui/statisticswindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>

#include <utility>

using namespace QtCharts;

StatisticsWindow::StatisticsWindow(const QString &bankAddress, qint64 langId, WorkRunner runner,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window), m_address(bankAddress), m_langId(langId), m_runner(std::move(runner)),
      m_category(new QComboBox), m_learner(new QComboBox), m_sinceChosen(new QCheckBox(tr("&Since:"))),
      m_since(new QDateEdit(QDate::currentDate().addDays(-30))), m_summary(new QLabel),
      m_chart(new QChartView), m_table(new QTableView), m_model(new StatisticsModel(this))
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("Statistics"));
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
    m_table->sortByColumn(StatisticsModel::ShareRight, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // The numbers take what their header and figures need; the texts share the rest. Measured from the
    // header, not the rows, which may be many.
    QHeaderView *header = m_table->horizontalHeader();
    for (int column = StatisticsModel::Asked; column < StatisticsModel::ColumnCount; ++column) {
        if (column == StatisticsModel::MostChosenWrong)
            continue;
        const QString title = m_model->headerData(column, Qt::Horizontal).toString();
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

    connect(m_category, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StatisticsWindow::applyCategory);
    connect(m_learner, qOverload<int>(&QComboBox::currentIndexChanged), this, &StatisticsWindow::reload);
    connect(m_sinceChosen, &QCheckBox::toggled, m_since, &QWidget::setEnabled);
    connect(m_sinceChosen, &QCheckBox::toggled, this, &StatisticsWindow::reload);
    connect(m_since, &QDateEdit::dateChanged, this, [this] {
        if (m_sinceChosen->isChecked())
            reload();
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        const BankStatistics::Question &question = m_model->question(index.row());
        emit showQuestion(question.categoryId, question.questionId);
    });
    fillFilters();
    reload();
}

void StatisticsWindow::fillFilters()
{
    QList<BankStatistics::Learner> learners;
    m_runner({tr("Reading the results")}, WorkProgress(),
             [this, &learners] { learners = BankStatistics::learners(m_address); });
    const QSignalBlocker blocker(m_learner);
    m_learner->addItem(tr("every learner"), QString());
    for (const BankStatistics::Learner &learner : qAsConst(learners))
        m_learner->addItem(learner.name.isEmpty() ? tr("without a name (%1)").arg(learner.id.left(8))
                                                  : learner.name,
                           learner.id);
}

void StatisticsWindow::reload()
{
    QVector<BankStatistics::Question> questions;
    QString failure;
    const BankStatistics::Filter filter{m_sinceChosen->isChecked() ? m_since->date() : QDate(),
                                        m_learner->currentData().toString()};
    m_runner({tr("Reading the results")}, WorkProgress(),
             [&] { BankStatistics::read(m_address, filter, m_langId, questions, failure); });
    // The categories met, for the filter, kept as chosen where they are still there.
    const QVariant chosen = m_category->currentData();
    QMap<QString, qint64> categories;
    for (const BankStatistics::Question &question : qAsConst(questions))
        categories.insert(question.category, question.categoryId);
    {
        const QSignalBlocker blocker(m_category);
        m_category->clear();
        m_category->addItem(tr("every category"), qint64(0));
        for (auto category = categories.constBegin(); category != categories.constEnd(); ++category)
            m_category->addItem(category.key(), category.value());
        m_category->setCurrentIndex(std::max(0, m_category->findData(chosen)));
    }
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
    QMap<QString, QPair<int, int>> byCategory; // right, asked
    for (const BankStatistics::Question &question : m_model->questions()) {
        byCategory[question.category].first += question.right;
        byCategory[question.category].second += question.asked;
    }
    auto *shares = new QBarSet(tr("Answered right (%)"));
    QStringList names;
    for (auto category = byCategory.constBegin(); category != byCategory.constEnd(); ++category) {
        *shares << 100.0 * category.value().first / std::max(1, category.value().second);
        names << category.key();
    }
    auto *series = new QBarSeries;
    series->append(shares);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value %"));
    series->setLabelsPrecision(3);
    auto *chart = new QChart;
    chart->addSeries(series);
    auto *axisX = new QBarCategoryAxis;
    axisX->append(names);
    auto *axisY = new QValueAxis;
    axisY->setRange(0, 100);
    axisY->setLabelFormat(QStringLiteral("%d %"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    chart->legend()->hide();
    chart->setTitle(tr("Share answered right in each category"));
    QChart *old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
}
