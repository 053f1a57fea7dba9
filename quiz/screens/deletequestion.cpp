// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/deletequestion.h"

#include "common/widgets/dialogs.h"
#include "quiz/screens/controller.h"

#include <QElapsedTimer>
#include <QScrollBar>

// Reads the bank's questions in portions, sorts them into their categories and shows them as one
// list from which checked questions can be deleted. The constructor makes the first read; if more
// remain, a timer repeats readMoreQuestions() until a short read ends the loading and showList()
// hands the rows to the model. Until then the list is empty and the delete button is off.
// deleteSlot() asks first, deletes through the controller and takes the rows out only after that
// succeeded.
DeleteQuestion::DeleteQuestion(Controller *controller, QWidget *parent)
    : QWidget(parent), controller(controller), questions(controller->getQuestionEntries()),
      categories(controller->getCategoryNames())
{
    ui.setupUi(this);
    ui.questionList->setEntriesIndented(true);
    ui.questionList->setAccessibleName(tr("Questions to delete"));
    CheckListModel *list = ui.questionList->checkList();
    connect(list, &CheckListModel::checkedCountChanged, ui.tlSelectedQuestions,
            qOverload<int>(&QLabel::setNum));
    connect(ui.pbManageQuestionsMenu, &QPushButton::clicked, controller,
            &Controller::showManageQuestionsMenu);
    connect(ui.pbDelete, &QPushButton::clicked, this, &DeleteQuestion::deleteSlot);

    // Each category gets its entry before the first read, because readMoreQuestions() only appends
    // to entries it finds and passes over other questions.
    for (const auto &category : qAsConst(categories))
        questionsByCategory.insert(category.first, {});
    ui.loadProgress->setRange(0, questions.total());
    ui.pbDelete->setEnabled(false);
    connect(&nextStep, &QTimer::timeout, this, [this] { readMoreQuestions(millisecondsPerStep); });
    // A bank of one read shows complete at once.
    readMoreQuestions(0);
}

void DeleteQuestion::readMoreQuestions(int milliseconds)
{
    QElapsedTimer step;
    step.start();
    bool more = true;
    // A read that comes back short is the last: 1200 questions arrive as 500, 500 and 200. With
    // exactly 1000, a third read returns none and ends the loading.
    do {
        const QList<DatabaseLumoraApp::QuestionEntry> entries = questions.next(questionsPerRead);
        for (const DatabaseLumoraApp::QuestionEntry &entry : entries) {
            const auto category = questionsByCategory.find(entry.categoryId);
            if (category != questionsByCategory.end())
                category->append(CheckListModel::entry(entry.questionId, entry.text));
        }
        // Counts the passed-over questions too, so that the progress can reach the total it was
        // given.
        readQuestions += entries.size();
        more = entries.size() == questionsPerRead;
    } while (more && step.elapsed() < milliseconds);
    if (more) {
        ui.loadProgress->setValue(readQuestions);
        // An interval of 0 fires once the waiting window events are handled, which keeps the
        // window responsive between steps.
        nextStep.start(0);
        return;
    }
    nextStep.stop();
    showList();
}

void DeleteQuestion::showList()
{
    QVector<CheckListModel::Row> rows;
    // Room for the largest case, a heading and a "nothing to show" row for each category: 10
    // questions in 3 categories reserve 16 rows.
    rows.reserve(readQuestions + 2 * categories.size());
    for (const auto &[categoryId, name] : qAsConst(categories)) {
        rows.append(CheckListModel::heading(name));
        QVector<CheckListModel::Row> &entries = questionsByCategory[categoryId];
        if (entries.isEmpty())
            rows.append(CheckListModel::nothingToShow());
        rows += entries;
        // Frees each category's rows once copied, so a large bank is not held twice until the end.
        entries = {};
    }
    questionsByCategory.clear();
    ui.questionList->checkList()->setRows(std::move(rows));
    ui.loadProgress->hide();
    ui.pbDelete->setEnabled(true);
}

void DeleteQuestion::deleteSlot()
{
    CheckListModel *list = ui.questionList->checkList();
    // A copy taken before the rows go, as the closing message still needs its size.
    const QList<qint64> questionIds = list->checkedIds();
    if (questionIds.isEmpty())
        return;
    if (Dialogs::question(
            this, tr("Delete questions"),
            tr("Delete the chosen questions with their answers? Questions: %1").arg(questionIds.size()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const QString failure = controller->deleteQuestionsAndAnswers(questionIds);
    if (!failure.isEmpty()) {
        Dialogs::warning(this, tr("Delete questions"),
                         tr("The questions could not be deleted; all of them are kept. %1").arg(failure));
        return;
    }
    // The list stays where the user was reading.
    const int scrolled = ui.questionList->verticalScrollBar()->value();
    list->removeCheckedEntries();
    ui.questionList->verticalScrollBar()->setValue(scrolled);
    Dialogs::information(this, tr("Delete questions"), tr("Questions deleted: %1").arg(questionIds.size()));
}
