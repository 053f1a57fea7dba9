#include "quiz/screens/quizsettings.h"

#include "common/widgets/dialogs.h"
#include "quiz/screens/controller.h"
#include "quiz/widgets/checklistmodel.h"
#include "quiz/widgets/redmark.h"
#include "quiz/widgets/spokenname.h"
#include "quiz/widgets/taborder.h"

#include <QSet>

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

    const QList<qint64> chosen = controller->getCurrentCategoryIds();
    const QSet<qint64> chosenIds(chosen.begin(), chosen.end());
    QVector<CheckListModel::Row> rows;
    for (const auto &[categoryId, name] : controller->getCategoryNames())
        rows.append(CheckListModel::entry(categoryId, name, chosenIds.contains(categoryId)));
    if (rows.isEmpty())
        rows.append(CheckListModel::nothingToShow());
    ui.categoryList->checkList()->setRows(std::move(rows));
    ui.sfQuestionNumber->setSpokenName(SpokenName::fromCaption(ui.label->text()));
    ui.sfTimePerQuestion->setSpokenName(SpokenName::fromCaption(ui.label_2->text()));
    ui.categoryList->setAccessibleName(SpokenName::fromCaption(ui.tlCategories->text()));
    chainTabOrder(
        {ui.sfQuestionNumber, ui.cbTime, ui.sfTimePerQuestion, ui.categoryList, ui.pbMenu, ui.pbStart});

    // The numbers have their values; choosing the categories is what is left to do.
    ui.categoryList->setFocus();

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
    const QList<qint64> categoryIds = ui.categoryList->checkList()->checkedIds();
    const int seconds = ui.cbTime->isChecked() ? ui.sfTimePerQuestion->getValue() : 0;
    controller->saveQuizSettings(ui.sfQuestionNumber->getValue(), seconds, categoryIds);
}

void QuizSettings::startQuiz()
{
    const QList<qint64> categoryIds = ui.categoryList->checkList()->checkedIds();
    if (categoryIds.isEmpty()) {
        setRedMark(ui.tlCategories, true);
        return;
    }
    saveQuizSettings();
    if (!controller->anyQuestionIn(categoryIds)) {
        Dialogs::information(this, tr("Quiz settings"),
                             tr("There are no questions in the chosen categories."));
        return;
    }
    controller->showQuiz();
}
