#include "quiz/screens/deletequestion.h"

#include "common/widgets/dialogs.h"
#include "quiz/screens/controller.h"
#include "quiz/widgets/checklistmodel.h"

#include <QScrollBar>

DeleteQuestion::DeleteQuestion(Controller *controller, QWidget *parent)
    : QWidget(parent), controller(controller)
{
    ui.setupUi(this);
    // Both lists come in category order, so one pass pairs each category with its questions.
    const QList<DatabaseLumoraApp::QuestionEntry> questions = controller->getQuestionEntries();
    QVector<CheckListModel::Row> rows;
    rows.reserve(questions.size() + 400);
    int next = 0;
    for (const auto &[categoryId, name] : controller->getCategoryNames()) {
        while (next < questions.size() && questions.at(next).categoryId < categoryId)
            ++next; // questions of a category that no longer exists are not shown
        rows.append(CheckListModel::heading(name));
        const int first = next;
        for (; next < questions.size() && questions.at(next).categoryId == categoryId; ++next)
            rows.append(CheckListModel::entry(questions.at(next).questionId, questions.at(next).text));
        if (next == first)
            rows.append(CheckListModel::nothingToShow());
    }
    CheckListModel *list = ui.questionList->checkList();
    connect(list, &CheckListModel::checkedCountChanged, ui.tlSelectedQuestions,
            qOverload<int>(&QLabel::setNum));
    list->setRows(std::move(rows));

    connect(ui.pbManageQuestionsMenu, &QPushButton::clicked, controller,
            &Controller::showManageQuestionsMenu);
    connect(ui.pbDelete, &QPushButton::clicked, this, &DeleteQuestion::deleteSlot);
}

void DeleteQuestion::deleteSlot()
{
    CheckListModel *list = ui.questionList->checkList();
    const QList<int> questionIds = list->checkedIds();
    if (questionIds.isEmpty())
        return;
    if (Dialogs::question(
            this, tr("Delete questions"),
            tr("Delete the chosen questions with their answers? Questions: %1").arg(questionIds.size()),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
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
