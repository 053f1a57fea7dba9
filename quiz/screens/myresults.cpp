// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/myresults.h"

#include "quiz/screens/controller.h"
#include "quiz/screens/quizevaluation.h"
#include "quiz/widgets/progresscharts.h"
#include "quiz/widgets/showntext.h"
#include "quiz/widgets/taborder.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Fills the learner's results screen once, while it is constructed, so a quiz kept later appears
// only in a new instance. The controller's past quizzes become one table row each, and the
// category ids met on the way are gathered without duplicates. Those ids go to showProgress, which
// asks the controller for the chart data itself. Without quizzes a notice stands above the empty
// table and the focus starts on the way back.
MyResults::MyResults(Controller *controller, QWidget *parent) : QWidget(parent)
{
    // Every child has its parent from the start: a window of its own, even unseen, would take the
    // window's activation with it when it is reparented.
    auto *quizList = new QTableWidget(this);
    auto *progress = new ProgressCharts(this);
    auto *title = new QLabel(tr("My results"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *empty = new QLabel(tr("No results yet: they are kept from your first quiz on."), this);
    auto *back = new QPushButton(tr("Back to &menu"), this);
    back->setObjectName(QStringLiteral("pbMenu"));
    quizList->setObjectName(QStringLiteral("quizList"));
    quizList->setAccessibleName(tr("Your quizzes"));
    quizList->setColumnCount(4);
    quizList->setHorizontalHeaderLabels({tr("Date"), tr("Categories"), tr("Right"), tr("Time")});
    quizList->verticalHeader()->hide();
    quizList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quizList->setSelectionBehavior(QAbstractItemView::SelectRows);
    quizList->setWordWrap(false);
    quizList->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The call without an index sets every column, so this exception must come after it. Column 1
    // must also exist by now, which is why the column count is set first.
    quizList->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    const QList<LearnerHistory::PastQuiz> quizzes = controller->myQuizzes();
    QList<qint64> categoryIds;
    quizList->setRowCount(int(quizzes.size()));
    for (int row = 0; row < quizzes.size(); ++row) {
        // The index runs backwards over a list that arrives oldest first: with 3 quizzes, row 0
        // takes index 2 and row 2 takes index 0.
        const LearnerHistory::PastQuiz &quiz = quizzes.at(quizzes.size() - 1 - row); // newest first
        QStringList names;
        for (qint64 categoryId : quiz.categoryIds) {
            names << ShownText::cut(controller->getCategoryNameAt(categoryId));
            if (!categoryIds.contains(categoryId))
                categoryIds << categoryId;
        }
        // The cells must keep the order of the header labels. A quiz with 3 of 5 right in 42
        // seconds gives "3 / 5" and "42 s".
        const QStringList cells{QLocale().toString(quiz.at.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm")),
                                names.join(QStringLiteral("; ")),
                                QStringLiteral("%1 / %2").arg(quiz.right).arg(quiz.asked),
                                QStringLiteral("%1 s").arg(quiz.seconds)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *cell = new QTableWidgetItem(cells.at(column));
            if (column >= 2)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            quizList->setItem(row, column, cell);
        }
    }
    // Sorting makes the chart order depend on the ids alone, not on which quiz came last: a newest
    // quiz with 7 and 2 and an older one with 2 and 5 gather 7, 2, 5 and end as 2, 5, 7.
    std::sort(categoryIds.begin(), categoryIds.end());
    showProgress(progress, *controller, categoryIds);
    empty->setVisible(quizzes.isEmpty());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(empty);
    layout->addWidget(quizList, 1);
    layout->addWidget(progress);
    layout->addWidget(back);
    chainTabOrder({quizList, back});
    connect(back, &QPushButton::clicked, controller, &Controller::showMenu);
    (quizzes.isEmpty() ? static_cast<QWidget *>(back) : quizList)->setFocus();
}
