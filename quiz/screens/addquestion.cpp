// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/addquestion.h"

#include "common/widgets/dialogs.h"
#include "quiz/screens/controller.h"
#include "quiz/widgets/addanswerwidget.h"
#include "quiz/widgets/redmark.h"
#include "quiz/widgets/spokenname.h"
#include "quiz/widgets/taborder.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QScrollBar>

#include <functional>

// The first choices are made with click() rather than setChecked(), because only a click emits
// clicked, and the slots that show and hide the parts of the form run from that signal. Each
// connect() therefore has to come before its click().
AddQuestion::AddQuestion(Controller *controller, QWidget *parent) : QWidget(parent), controller(controller)
{
    ui.setupUi(this);
    ui.tlWriteError->hide();

    const QList<qint64> categoryIds = controller->getAllCategoryIds();
    // Filled in the order of categoryIds, so that a name and its id share an index.
    QStringList names;
    for (qint64 categoryId : categoryIds)
        names.append(controller->getCategoryNameAt(categoryId));
    ui.categorySelection->setItems(categoryIds, names);
    // The list shows whole rows, four at most, and scrolls a row at a time.
    ui.saCategories->setFixedHeight(ui.categorySelection->heightOfRows(4) +
                                    2 * ui.saCategories->frameWidth());
    ui.saCategories->verticalScrollBar()->setSingleStep(ui.categorySelection->rowHeight());

    // Each set of choices is a group of its own, so the buttons can be exclusive, and so be said to be
    // radio buttons; the form still chooses by their clicks.
    for (const QList<QRadioButton *> &choices :
         {QList<QRadioButton *>{ui.rbCategories, ui.rbAddNewCategory},
          QList<QRadioButton *>{ui.rbAnswer1, ui.rbAnswer2, ui.rbAnswer3, ui.rbAnswer4}}) {
        auto *group = new QButtonGroup(this);
        for (QRadioButton *choice : choices) {
            group->addButton(choice);
            choice->setAutoExclusive(true);
        }
    }

    connect(ui.rbCategories, &QRadioButton::clicked, this, &AddQuestion::displayRightCategoryWidget);
    connect(ui.rbAddNewCategory, &QRadioButton::clicked, this, &AddQuestion::displayRightCategoryWidget);
    ui.rbCategories->click();

    answerButtons = {ui.rbAnswer1, ui.rbAnswer2, ui.rbAnswer3, ui.rbAnswer4};
    // A button and its widget get the same index in the two lists; displayRightMleAnswer() and
    // checkInputs() pair them by it.
    for (QRadioButton *button : qAsConst(answerButtons)) {
        auto *answer = new AddAnswerWidget;
        answerWidgets.append(answer);
        connect(button, &QRadioButton::clicked, this, &AddQuestion::displayRightMleAnswer);
        ui.gridLayout_2->addWidget(answer);
        answer->setSubject(SpokenName::fromCaption(button->text()));
    }
    ui.mleCategory->setSubject(SpokenName::fromCaption(ui.rbAddNewCategory->text()));
    ui.mleQuestion->setSubject(SpokenName::fromCaption(ui.tlQuestion->text()));
    // Has to wait until all four widgets exist: the slot takes a widget from answerWidgets for
    // every button and would run past the end of a shorter list.
    ui.rbAnswer1->click();

    // The rows made here come after the form's buttons; the keyboard walks the form as it is laid out.
    QList<QWidget *> order = {ui.rbCategories};
    for (QRadioButton *category : ui.categorySelection->findChildren<QRadioButton *>())
        order.append(category);
    order.append(ui.rbAddNewCategory);
    for (QLineEdit *edit :
         ui.mleCategory->findChildren<QLineEdit *>() + ui.mleQuestion->findChildren<QLineEdit *>())
        order.append(edit);
    for (QRadioButton *button : qAsConst(answerButtons))
        order.append(button);
    // The answers not on display are chained as well, since Tab passes over hidden widgets; the
    // order then holds whichever answer is shown.
    for (AddAnswerWidget *answer : qAsConst(answerWidgets)) {
        for (QWidget *field : answer->findChildren<QWidget *>()) {
            // Lets through whatever Tab can reach: Qt::StrongFocus (0xb & 0x1 is 1) passes, while
            // Qt::ClickFocus (0x2 & 0x1 is 0) and Qt::NoFocus do not.
            if (field->focusPolicy() & Qt::TabFocus)
                order.append(field);
        }
    }
    order << ui.pbManageQuestionsMenu << ui.pbAdd;
    chainTabOrder(order);

    connect(ui.pbManageQuestionsMenu, &QPushButton::clicked, controller,
            &Controller::showManageQuestionsMenu);
    connect(ui.pbAdd, &QPushButton::clicked, this, &AddQuestion::addAllValues);
}

// Goes by sender(), so it is meant to run as the slot of the two category buttons; with another
// sender, or none, both category parts stay hidden.
void AddQuestion::displayRightCategoryWidget()
{
    ui.rbCategories->setChecked(false);
    ui.rbAddNewCategory->setChecked(false);
    ui.saCategories->hide();
    ui.mleCategory->hide();
    if (sender() == ui.rbCategories) {
        ui.rbCategories->setChecked(true);
        ui.saCategories->show();
    } else if (sender() == ui.rbAddNewCategory) {
        ui.rbAddNewCategory->setChecked(true);
        ui.mleCategory->show();
    }
}

void AddQuestion::displayRightMleAnswer()
{
    for (int i = 0; i < answerButtons.size(); ++i) {
        answerWidgets.at(i)->hide();
        answerButtons.at(i)->setChecked(false);
    }
    // A sender that is no radio button casts to null, which is not in the list, so indexOf() gives
    // -1 and all four answers stay hidden.
    const int chosen = answerButtons.indexOf(qobject_cast<QRadioButton *>(sender()));
    if (chosen < 0)
        return;
    answerButtons.at(chosen)->setChecked(true);
    answerWidgets.at(chosen)->show();
}

// Checks every entry even after a miss, so that one pass sets the marks still due and takes away
// the old ones. Only the first miss keeps its focus action, which runs at the end. With just
// answers 2 and 4 incomplete, both are marked and the keyboard goes to answer 2.
bool AddQuestion::checkInputs()
{
    // The keyboard goes to the first missing entry, which the screen reader then names.
    std::function<void()> focusFirstMissing;
    auto check = [&focusFirstMissing](QWidget *caption, bool missing, std::function<void()> focus) {
        setRedMark(caption, missing);
        if (missing && !focusFirstMissing)
            focusFirstMissing = std::move(focus);
    };
    // Only the chosen way of giving a category can be missing; the caption of the other one loses
    // its mark. An id of -1 stands for no selected category.
    check(ui.rbCategories, ui.rbCategories->isChecked() && ui.categorySelection->selectedId() == -1,
          [this] { ui.rbCategories->setFocus(); });
    check(ui.rbAddNewCategory, ui.rbAddNewCategory->isChecked() && ui.mleCategory->isIncomplete(),
          [this] { ui.mleCategory->focusFirstEmptyField(); });
    check(ui.tlQuestion, ui.mleQuestion->isIncomplete(), [this] { ui.mleQuestion->focusFirstEmptyField(); });
    for (int i = 0; i < answerWidgets.size(); ++i) {
        // The click brings the answer on display first, because a hidden field cannot take the
        // keyboard. The index is captured by value, as the action runs after the loop has ended.
        check(answerButtons.at(i), answerWidgets.at(i)->isIncomplete(), [this, i] {
            answerButtons.at(i)->click();
            answerWidgets.at(i)->focusFirstEmptyField();
        });
    }
    if (!focusFirstMissing)
        return true;
    focusFirstMissing();
    return false;
}

// Gives the id of the selected category, or stores the typed one and gives its new id. As it may
// write, it has to be called between beginWrites() and finishWrites(); otherwise a question that
// fails would leave its new category behind.
qint64 AddQuestion::storeCategory()
{
    if (ui.rbCategories->isChecked())
        return ui.categorySelection->selectedId();
    const qint64 categoryId = controller->addCategory();
    controller->setDECategoryText(categoryId, ui.mleCategory->getDEText());
    controller->setENCategoryText(categoryId, ui.mleCategory->getENText());
    controller->setEECategoryText(categoryId, ui.mleCategory->getEEText());
    return categoryId;
}

void AddQuestion::addAllValues()
{
    if (!checkInputs())
        return;

    // The whole question or nothing: a failed write keeps every entry for another try.
    controller->beginWrites();
    // The category is dealt with first, as the argument, because the question is stored with its
    // id.
    const qint64 questionId = controller->addQuestion(storeCategory());
    controller->setDEQuestionText(questionId, ui.mleQuestion->getDEText());
    controller->setENQuestionText(questionId, ui.mleQuestion->getENText());
    controller->setEEQuestionText(questionId, ui.mleQuestion->getEEText());
    for (AddAnswerWidget *answer : qAsConst(answerWidgets)) {
        const qint64 answerId = controller->addAnswer();
        controller->setDEAnswerText(answerId, answer->getDEAnswerText(), answer->getDEExplanationText());
        controller->setENAnswerText(answerId, answer->getENAnswerText(), answer->getENExplanationText());
        controller->setEEAnswerText(answerId, answer->getEEAnswerText(), answer->getEEExplanationText());
        controller->setQuestionAnswer(answerId, questionId, answer->isAnswerTrue());
    }
    // The writes above are not checked one by one; a failure in any of them is learnt here.
    const QString failure = controller->finishWrites();
    if (!failure.isEmpty()) {
        ui.tlWriteError->setText(
            tr("The question could not be stored; nothing was changed. %1").arg(failure));
        ui.tlWriteError->show();
        return;
    }

    Dialogs::information(this, tr("Add questions"), tr("The question was added."));
    // showAddQuestion() changes nothing while a dialog is running, and this screen then stays on
    // display; emptied, it no longer offers the question just stored.
    ui.mleCategory->clear();
    ui.mleQuestion->clear();
    for (AddAnswerWidget *answer : qAsConst(answerWidgets))
        answer->reset();
    // A new screen takes the place of this one and reads the categories afresh, so a category just
    // added is in its list. This object is deleted only once control is back in the event loop,
    // after the slot has returned.
    controller->showAddQuestion();
}
