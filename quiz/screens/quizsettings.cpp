#include "quiz/screens/quizsettings.h"

#include "common/widgets/dialogs.h"
#include "quiz/screens/controller.h"
#include "quiz/widgets/checkbox.h"
#include "quiz/widgets/redmark.h"
#include "quiz/widgets/taborder.h"

QuizSettings::QuizSettings(Controller *controller, QWidget *parent) : QWidget(parent), controller(controller)
{
    ui.setupUi(this);
    ui.sfQuestionNumber->setRangeAndValue(minimumQuestions, maximumQuestions,
                                          controller->getNumberOfQuestions());

    const int seconds = controller->getTimePerQuestion();
    if (seconds != 0) {
        ui.cbTime->setChecked(true);
        ui.sfTimePerQuestion->setRangeAndValue(minimumSeconds, maximumSeconds, seconds);
    } else {
        ui.cbTime->setChecked(false);
        ui.sfTimePerQuestion->hide();
    }

    const QList<int> categoryIds = controller->getAllCategoryIds();
    QStringList names;
    for (int categoryId : categoryIds)
        names.append(controller->getCategoryNameAt(categoryId));
    ui.categorySelection->setItems(categoryIds, names, controller->getCurrentCategoryIds());
    QList<QWidget *> order = {ui.sfQuestionNumber, ui.cbTime, ui.sfTimePerQuestion};
    for (CheckBox *category : ui.categorySelection->findChildren<CheckBox *>())
        order.append(category);
    order << ui.pbMenu << ui.pbStart;
    chainTabOrder(order);

    connect(ui.cbTime, &QCheckBox::stateChanged, this, &QuizSettings::timeStateSlot);
    connect(ui.pbMenu, &QPushButton::clicked, controller, &Controller::showMenu);
    connect(ui.pbStart, &QPushButton::clicked, this, &QuizSettings::startQuiz);
}

void QuizSettings::timeStateSlot(int timeState)
{
    if (timeState == Qt::Checked) {
        ui.sfTimePerQuestion->setRangeAndValue(minimumSeconds, maximumSeconds, defaultSeconds);
        ui.sfTimePerQuestion->show();
    } else {
        ui.sfTimePerQuestion->hide();
    }
}

void QuizSettings::saveQuizSettings()
{
    const QList<int> categoryIds = ui.categorySelection->selectedIds();
    const int seconds = ui.cbTime->isChecked() ? ui.sfTimePerQuestion->getValue() : 0;
    controller->saveQuizSettings(ui.sfQuestionNumber->getValue(), seconds, categoryIds);
}

void QuizSettings::startQuiz()
{
    if (ui.categorySelection->selectedIds().isEmpty()) {
        setRedMark(ui.tlCategories, true);
        return;
    }
    saveQuizSettings();
    if (controller->getQuestionIdsToCategoryIds(ui.categorySelection->selectedIds()).isEmpty()) {
        Dialogs::information(this, tr("Quiz settings"),
                             tr("There are no questions in the chosen categories."));
        return;
    }
    controller->showQuiz();
}
