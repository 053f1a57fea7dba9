// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/quizsettings.h"

#include "common/widgets/dialogs.h"
#include "quiz/core/learner.h"
#include "quiz/screens/controller.h"
#include "quiz/widgets/checklistmodel.h"
#include "quiz/widgets/redmark.h"
#include "quiz/widgets/spokenname.h"
#include "quiz/widgets/taborder.h"

#include <QSet>

// Lets the learner set up a quiz and starts it. The constructor loads the stored values into the
// form before it connects the signals, so loading triggers none of the slots. Question count, time
// limit and categories are stored only by startQuiz and are lost on the way back to the menu,
// whereas the name and the practice choice are stored as soon as they are edited. The quiz reads
// its settings from the controller, so they must be saved before it is shown.
QuizSettings::QuizSettings(Controller *controller, QWidget *parent) : QWidget(parent), controller(controller)
{
    ui.setupUi(this);
    ui.sfQuestionNumber->setRangeAndValue(minimumQuestions, maximumQuestions,
                                          controller->getNumberOfQuestions());

    // 0 stands for no time limit. The field then stays hidden and gets its range only when
    // timeStateSlot runs on ticking the box.
    const int seconds = controller->getTimePerQuestion();
    if (seconds != 0) {
        ui.cbTime->setChecked(true);
        ui.sfTimePerQuestion->setRangeAndValue(minimumSeconds, maximumSeconds, seconds);
    } else {
        ui.cbTime->setChecked(false);
        ui.sfTimePerQuestion->hide();
    }

    const QList<qint64> chosen = controller->getCurrentCategoryIds();
    // A set, so that each category's tick is one quick lookup instead of a search through the
    // chosen list.
    const QSet<qint64> chosenIds(chosen.begin(), chosen.end());
    QVector<CheckListModel::Row> rows;
    for (const auto &[categoryId, name] : controller->getCategoryNames())
        rows.append(CheckListModel::entry(categoryId, name, chosenIds.contains(categoryId)));
    // An empty bank gets a placeholder row instead of a blank list.
    if (rows.isEmpty())
        rows.append(CheckListModel::nothingToShow());
    ui.categoryList->checkList()->setRows(std::move(rows));
    ui.sfQuestionNumber->setSpokenName(SpokenName::fromCaption(ui.label->text()));
    ui.sfTimePerQuestion->setSpokenName(SpokenName::fromCaption(ui.label_2->text()));
    ui.categoryList->setAccessibleName(SpokenName::fromCaption(ui.tlCategories->text()));
    // The name is this machine's; results carry it from the next quiz on.
    ui.leName->setText(Learner::current().name);
    ui.leName->setToolTip(tr("Shown with your results to whoever keeps the question bank. Without a name, "
                             "your results are kept under a number this computer made for you."));
    ui.cbPractise->setChecked(Learner::current().practisesWeakQuestions);
    ui.cbPractise->setToolTip(tr("Asks first what you answered wrongly or too late, then what you were "
                                 "never asked, then the rest."));
    chainTabOrder({ui.cbPractise, ui.sfQuestionNumber, ui.cbTime, ui.sfTimePerQuestion, ui.categoryList,
                   ui.leName, ui.pbForget, ui.pbMenu, ui.pbStart});

    // The numbers have their values; choosing the categories is what is left to do.
    ui.categoryList->setFocus();

    // Connected only after the box has its stored state: otherwise ticking it above would run
    // timeStateSlot and could replace a stored limit of 40 seconds with the default of 25.
    connect(ui.cbTime, &QCheckBox::stateChanged, this, &QuizSettings::timeStateSlot);
    connect(ui.pbMenu, &QPushButton::clicked, controller, &Controller::showMenu);
    connect(ui.pbStart, &QPushButton::clicked, this, &QuizSettings::startQuiz);
    connect(ui.leName, &QLineEdit::editingFinished, this, &QuizSettings::keepName);
    connect(ui.pbForget, &QPushButton::clicked, this, &QuizSettings::forgetResults);
    // Stored at once, without waiting for Start. If writing fails, the user is warned and the box
    // keeps its new state.
    connect(ui.cbPractise, &QCheckBox::toggled, this, [this](bool practise) {
        if (!Learner::setPractisesWeakQuestions(practise))
            Dialogs::warning(this, tr("Quiz settings"),
                             tr("The choice cannot be kept: the settings file cannot be written."));
    });
}

void QuizSettings::keepName()
{
    // Runs when editing ends and again from startQuiz, so an unchanged name returns here without
    // writing the settings file. Spaces around the name do not count as a change.
    if (ui.leName->text().trimmed() == Learner::current().name)
        return;
    if (!Learner::setName(ui.leName->text()))
        Dialogs::warning(this, tr("Quiz settings"),
                         tr("The name cannot be kept: the settings file cannot be written."));
}

void QuizSettings::forgetResults()
{
    // No is the default button, and anything but an explicit Yes leaves the results alone.
    if (Dialogs::question(
            this, tr("Quiz settings"),
            tr("Delete all results of your quizzes from the question bank: those of this computer and, "
               "with a name, those under your name?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // An empty text means success; otherwise it is the reason shown to the user.
    const QString failure = controller->forgetMyResults();
    if (failure.isEmpty())
        Dialogs::information(this, tr("Quiz settings"), tr("Your results are deleted."));
    else
        Dialogs::warning(this, tr("Quiz settings"), tr("Your results could not be deleted: %1").arg(failure));
}

void QuizSettings::timeStateSlot(int timeState)
{
    if (timeState == Qt::Checked) {
        // Ticking the box starts from the default each time: a limit of 40 that is switched off
        // and on again comes back as 25.
        ui.sfTimePerQuestion->setRangeAndValue(minimumSeconds, maximumSeconds, defaultSeconds);
        ui.sfTimePerQuestion->show();
    } else {
        ui.sfTimePerQuestion->hide();
    }
}

void QuizSettings::saveQuizSettings()
{
    const QList<qint64> categoryIds = ui.categoryList->checkList()->checkedIds();
    // The hidden field may still hold a number, so the box decides: unticked stores 0, whatever
    // the field says.
    const int seconds = ui.cbTime->isChecked() ? ui.sfTimePerQuestion->getValue() : 0;
    controller->saveQuizSettings(ui.sfQuestionNumber->getValue(), seconds, categoryIds);
}

void QuizSettings::startQuiz()
{
    const QList<qint64> categoryIds = ui.categoryList->checkList()->checkedIds();
    // Without a category nothing is stored and the screen stays open, with the caption marked as
    // the place to act.
    if (categoryIds.isEmpty()) {
        setRedMark(ui.tlCategories, true);
        return;
    }
    saveQuizSettings();
    keepName();
    // Checked after saving, so the choices are kept even when the chosen categories turn out empty
    // and the quiz does not open.
    if (!controller->anyQuestionIn(categoryIds)) {
        Dialogs::information(this, tr("Quiz settings"),
                             tr("There are no questions in the chosen categories."));
        return;
    }
    controller->showQuiz();
}
