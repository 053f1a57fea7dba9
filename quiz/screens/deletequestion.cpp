#include "quiz/screens/deletequestion.h"

#include "common/widgets/dialogs.h"
#include "quiz/screens/controller.h"
#include "quiz/widgets/checkboxselection.h"

#include <QGroupBox>
#include <QVBoxLayout>

DeleteQuestion::DeleteQuestion(Controller *controller, QWidget *parent)
    : QWidget(parent), controller(controller)
{
    ui.setupUi(this);
    for (int categoryId : controller->getAllCategoryIds()) {
        auto *group = new QGroupBox(controller->getCategoryNameAt(categoryId));
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(0, 0, 0, 0);
        ui.categoryLayout->addWidget(group);

        auto *selection = new CheckBoxSelection;
        selections.append(selection);
        const QList<int> questionIds = controller->getQuestionIdsToCategoryIds({categoryId});
        QStringList texts;
        for (int questionId : questionIds)
            texts.append(controller->getQuestionTextAt(questionId));
        selection->setItems(questionIds, texts, {});
        groupLayout->addWidget(selection);
        connect(selection, qOverload<QList<int>>(&CheckBoxSelection::somethingChanged), this,
                &DeleteQuestion::selectedQuestionsChanged);
    }
    ui.categoryLayout->addStretch();
    connect(ui.pbManageQuestionsMenu, &QPushButton::clicked, controller,
            &Controller::showManageQuestionsMenu);
    connect(ui.pbDelete, &QPushButton::clicked, this, &DeleteQuestion::deleteSlot);
}

void DeleteQuestion::selectedQuestionsChanged()
{
    int selected = 0;
    for (const CheckBoxSelection *selection : qAsConst(selections))
        selected += selection->selectedIds().size();
    ui.tlSelectedQuestions->setText(QString::number(selected));
}

void DeleteQuestion::deleteSlot()
{
    QList<int> questionIds;
    for (const CheckBoxSelection *selection : qAsConst(selections))
        questionIds += selection->selectedIds();
    if (questionIds.isEmpty())
        return;
    if (Dialogs::question(
            this, tr("Delete questions"),
            tr("Delete the chosen questions with their answers? Questions: %1").arg(questionIds.size()),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    int deleted = 0;
    for (int questionId : questionIds) {
        const QString failure = controller->deleteQuestionAndAnswers(questionId);
        if (!failure.isEmpty()) {
            Dialogs::warning(
                this, tr("Delete questions"),
                tr("A question could not be deleted; it and the ones after it are kept. %1").arg(failure));
            break;
        }
        ++deleted;
    }
    if (deleted == questionIds.size())
        Dialogs::information(this, tr("Delete questions"), tr("Questions deleted: %1").arg(deleted));
    controller->showDeleteQuestion();
}
