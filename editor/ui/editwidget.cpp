// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/editwidget.h"

#include "editor/model/translationcoverage.h"
#include "editor/ui/bankhistory.h"
#include "editor/ui/changestatelook.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace {

// Text of a right answer, so that right answers stand out even when marked.
const QColor rightAnswerText(0, 80, 0);

// The key works on the row the keyboard is on, which is not chosen yet when the list has just taken the
// focus: the row a screen reader has just read out.
void addShortcut(QListWidget *list, const QKeySequence &key, EditWidget *receiver, void (EditWidget::*slot)())
{
    // The shortcut belongs to the list and goes with it. It answers only while this very list has
    // the focus, so the same keys set on the other lists of the window do not clash with it.
    auto *shortcut = new QShortcut(key, list, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, receiver, [list, receiver, slot] {
        // The slots read the selection, not the current item, so the row has to be selected before
        // the slot runs. Selecting it also brings the buttons up to date.
        if (QListWidgetItem *current = list->currentItem(); current && list->selectedItems().isEmpty())
            current->setSelected(true);
        (receiver->*slot)();
    });
}

} // namespace

// Builds one list with its buttons. The level given here decides the heading and whether there is
// a Select button; the elements come later through openAllData, and until then the widget stays
// disabled and counts no rows.
EditWidget::EditWidget(CurrentEditType level, QWidget *parent)
    : QWidget(parent), currentLevel(level), list(new QListWidget(this)), addButton(new QPushButton(this)),
      deleteButton(new QPushButton(this)), editButton(new QPushButton(this)),
      selectButton(new QPushButton(this)), heading(new QLabel(QStringLiteral("Description"), this))
{
    auto *layout = new QGridLayout(this);
    // The window's own margins frame the three lists.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading, 0, 0, 1, 4, Qt::AlignHCenter);
    // The list reaches down past the buttons; a row under them takes what height is left, so that no
    // empty rows add their spacing.
    layout->addWidget(list, 1, 0, 5, 4);
    layout->setRowStretch(5, 1);
    layout->addWidget(selectButton, 1, 5);
    layout->addWidget(addButton, 2, 5);
    layout->addWidget(editButton, 3, 5);
    layout->addWidget(deleteButton, 4, 5);
    list->setObjectName(QStringLiteral("list"));
    selectButton->setObjectName(QStringLiteral("select"));
    addButton->setObjectName(QStringLiteral("add"));
    editButton->setObjectName(QStringLiteral("edit"));
    deleteButton->setObjectName(QStringLiteral("delete"));
    // Answers hold no further level, so there is nothing to open from them; a click or Return on
    // an answer reaches onSelectAndContinue, which then emits nothing.
    selectButton->setVisible(level != AnswerType);
    list->setItemDelegate(new ChangeSignDelegate(list));
    setFocusProxy(list);
    setTabOrder(list, selectButton);
    setTabOrder(selectButton, addButton);
    setTabOrder(addButton, editButton);
    setTabOrder(editButton, deleteButton);

    connect(selectButton, &QPushButton::clicked, this, &EditWidget::onSelectAndContinue);
    connect(deleteButton, &QPushButton::clicked, this, &EditWidget::selectionDelete);
    connect(editButton, &QPushButton::clicked, this, &EditWidget::selectionEdit);
    connect(addButton, &QPushButton::clicked, this, &EditWidget::addAndEditNewElement);
    connect(list, &QListWidget::itemSelectionChanged, this, &EditWidget::renameDeleteBtn);
    connect(list, &QListWidget::itemSelectionChanged, this, &EditWidget::enableRowButtons);
    // A double click delivers its first click too, so the row is opened in the next list before it
    // is edited.
    connect(list, &QListWidget::itemClicked, this, &EditWidget::onSelectAndContinue);
    connect(list, &QListWidget::itemDoubleClicked, this, &EditWidget::selectionEdit);
    // The buttons' work by keyboard, while the list has the focus.
    addShortcut(list, Qt::Key_Return, this, &EditWidget::onSelectAndContinue);
    addShortcut(list, Qt::Key_Enter, this, &EditWidget::onSelectAndContinue);
    addShortcut(list, Qt::Key_F2, this, &EditWidget::selectionEdit);
    addShortcut(list, Qt::Key_Delete, this, &EditWidget::selectionDelete);
    addShortcut(list, Qt::Key_Insert, this, &EditWidget::addAndEditNewElement);

    setEnabled(false);
    updateText();
    enableRowButtons();
}

void EditWidget::enableRowButtons()
{
    // The row is checked against the bank's list as well, because the widget may still show rows
    // that the bank has lost until the next resyncList. Add needs no row and is left alone.
    const int row = currentRow();
    const bool chosen = row >= 0 && row < shownCount();
    for (QPushButton *button : {selectButton, editButton, deleteButton})
        button->setEnabled(chosen);
}

void EditWidget::updateText()
{
    addButton->setText(QStringLiteral("Add"));
    editButton->setText(QStringLiteral("Edit"));
    selectButton->setText(tr("Select"));
    // The text of the delete button depends on the chosen row, so it is set there. That call names
    // the buttons after the old heading, which is why the names are given once more at the end.
    renameDeleteBtn();
    switch (currentLevel) {
    case CategoryType:
        heading->setText(tr("Categories"));
        break;
    case QuestionType:
        heading->setText(tr("Questions"));
        break;
    case AnswerType:
        heading->setText(tr("Answers"));
        break;
    // Without a level the heading keeps the text it had.
    case NoType:
        break;
    }
    nameForScreenReaders();
}

// The names are copies of the texts, so this has to run again after every change to a button's
// text or to the heading. Delete on the question list becomes "Delete (Questions)".
void EditWidget::nameForScreenReaders()
{
    list->setAccessibleName(heading->text());
    for (QPushButton *button : {selectButton, addButton, editButton, deleteButton})
        button->setAccessibleName(tr("%1 (%2)").arg(button->text(), heading->text()));
}

int EditWidget::currentRow() const
{
    // The current item will not do here: it can remain when nothing is selected, as after the
    // clearSelection in selectionDelete.
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

qint64 EditWidget::currentId() const
{
    const int row = currentRow();
    if (row < 0 || row >= shownCount())
        return -1;
    switch (currentLevel) {
    case CategoryType:
        return categories->at(row).id;
    case QuestionType:
        return questions->at(row).id;
    case AnswerType:
        return answers->at(row).id;
    case NoType:
        break;
    }
    return -1;
}

int EditWidget::rowAfterSave() const
{
    const int row = currentRow();
    if (row < 0 || row >= shownCount())
        return -1;
    // With row 4 chosen and rows 1 and 2 marked, the result is 2. If the chosen row is marked
    // itself, the result is the place the next remaining element moves to, which may lie past the
    // end; showRow then returns false.
    int removedAbove = 0;
    for (int above = 0; above < row; ++above)
        removedAbove += stateAt(above) == Deleted;
    return row - removedAbove;
}

bool EditWidget::showElement(qint64 id)
{
    for (int row = 0; row < shownCount(); ++row) {
        // The last branch is reached for answers only: without a level shownCount is 0 and the
        // loop does not run.
        const qint64 rowId = currentLevel == CategoryType   ? categories->at(row).id
                             : currentLevel == QuestionType ? questions->at(row).id
                                                            : answers->at(row).id;
        if (rowId == id)
            return showRow(row);
    }
    return false;
}

bool EditWidget::showRow(int row)
{
    if (row < 0 || row >= shownCount())
        return false;
    // Choosing the row comes first, since onSelectAndContinue takes the row from the selection. On
    // the answer list this only chooses the row.
    list->setCurrentRow(row);
    onSelectAndContinue();
    return true;
}

int EditWidget::scrollPosition() const
{
    return list->verticalScrollBar()->value();
}

void EditWidget::setScrollPosition(int position)
{
    list->verticalScrollBar()->setValue(position);
    // The chosen row stays in sight, however the list grew or shrank.
    if (QListWidgetItem *current = list->currentItem())
        list->scrollToItem(current, QAbstractItemView::EnsureVisible);
}

// Counts the elements in the bank's list, not the rows of the widget, and gives 0 for a null list
// or no level. The functions that index a list by row rely on this bound, so check against it
// before calling stateAt or pathAt.
int EditWidget::shownCount() const
{
    switch (currentLevel) {
    case CategoryType:
        return categories ? categories->size() : 0;
    case QuestionType:
        return questions ? questions->size() : 0;
    case AnswerType:
        return answers ? answers->size() : 0;
    case NoType:
        break;
    }
    return 0;
}

int EditWidget::stateAt(int row) const
{
    switch (currentLevel) {
    case CategoryType:
        return categories->at(row).state;
    case QuestionType:
        return questions->at(row).state;
    default:
        return answers->at(row).state;
    }
}

// A row number is also the index in the bank's list, as the filter hides rows but leaves none out.
// The rest of the path is looked up from the owner: row 2 of the questions in category 1 gives {1,
// 2, -1}. The history must have been set.
ElementPath EditWidget::pathAt(int row) const
{
    const UserDataBase &bank = *history->bank();
    switch (currentLevel) {
    case CategoryType:
        return {row, -1, -1};
    case QuestionType:
        return {pathOf(bank, ownerCategory).category, row, -1};
    default: {
        const ElementPath owner = pathOf(bank, ownerQuestion);
        return {owner.category, owner.question, row};
    }
    }
}

void EditWidget::openAllData(QList<Category> *list)
{
    // Choosing the same element again changes nothing, so selection and scrolling survive. It also
    // means that changed contents of the same list need resyncList to be seen.
    if (list == categories)
        return;
    categories = list;
    showList(CategoryType);
}

// The owner must be the category that holds the list: pathAt finds the place of each question
// through it, and its mark decides how the rows look. Both pointers are borrowed and must stay
// valid until another list is opened or cleanAllData is called.
void EditWidget::openAllData(QList<Question> *list, Category *owner)
{
    if (list == questions)
        return;
    questions = list;
    ownerCategory = owner;
    showList(QuestionType);
}

void EditWidget::openAllData(QList<Answer> *list, Question *owner)
{
    if (list == answers)
        return;
    answers = list;
    ownerQuestion = owner;
    showList(AnswerType);
}

void EditWidget::showList(CurrentEditType level)
{
    currentLevel = level;
    // Cleared before the rebuild, because resyncList would otherwise carry the row chosen in the
    // former list over to the new one.
    list->clear();
    resyncList();
    setEnabled(true);
    emit onNewData();
}

// Hands on the addresses of the chosen element and of the list inside it, in the form the next
// level's openAllData takes. They point into the bank, not to copies, so they hold only while the
// element stays where it is.
void EditWidget::onSelectAndContinue()
{
    const int row = currentRow();
    if (row < 0 || row >= shownCount())
        return;
    if (currentLevel == CategoryType) {
        Category &category = (*categories)[row];
        emit SelectedData(&category.questions, &category);
    } else if (currentLevel == QuestionType) {
        Question &question = (*questions)[row];
        emit SelectedData(&question.answers, &question);
    }
}

void EditWidget::selectionEdit()
{
    const int row = currentRow();
    if (row < 0 || row >= shownCount())
        return;
    switch (currentLevel) {
    case CategoryType:
        emit SelectedToEdit(&(*categories)[row]);
        break;
    case QuestionType:
        emit SelectedToEdit(&(*questions)[row]);
        break;
    case AnswerType:
        emit SelectedToEdit(&(*answers)[row]);
        break;
    case NoType:
        break;
    }
}

void EditWidget::addAndEditNewElement()
{
    emit addTypeToList(currentLevel);
}

void EditWidget::renameDeleteBtn()
{
    const int row = currentRow();
    // Only the element's own mark counts, not one on its owner. Since the state can change while
    // the same row stays chosen, this has to be called after such a change too, not just when the
    // selection moves.
    const bool marked = row >= 0 && row < shownCount() && stateAt(row) == Deleted;
    deleteButton->setText(marked ? tr("Dont Delete") : tr("Delete"));
    nameForScreenReaders();
}

// Delete works as a switch on stored elements and as a removal on others. Each change goes through
// the history, with the path taken before the change, since a removal shifts the rows below.
void EditWidget::selectionDelete()
{
    if (currentLevel == NoType)
        return;
    const int row = currentRow();
    bool removed = false;
    if (row >= 0 && row < shownCount()) {
        const ElementPath path = pathAt(row);
        ElementFields fields = fieldsAt(*history->bank(), path);
        if (fields.state == Deleted) {
            // The state before the mark is not kept here: an Unchanged element that is marked and
            // then unmarked ends as Changed.
            fields.state = Changed;
            history->editElement(path, fields, BankHistory::Change::LiftMark);
        } else if (fields.state == Changed || fields.state == Unchanged) {
            fields.state = Deleted;
            history->editElement(path, fields, BankHistory::Change::Mark);
        } else {
            history->removeElement(path);
            removed = true;
            // At this moment the element has left the bank, but this list still shows its row; the
            // rebuild follows below.
            emit instantDeletedStuff();
        }
    }
    resyncList();
    // The row that moved up is not chosen for the next press: a double click removes one element.
    if (removed)
        list->clearSelection();
    renameDeleteBtn();
    emit onDeletingStuff();
}

void EditWidget::addRow(const LanguageTexts &texts, const ChangeStateLook &look, bool rightAnswer)
{
    // An element without text in this language still gets a row, as leaving it out would shift the
    // row numbers against the bank's indices.
    auto *item = new QListWidgetItem(
        standardLanguage >= 0 && standardLanguage < texts.size() ? texts.text(standardLanguage) : QString());
    if (item->text().isEmpty())
        item->setData(Qt::AccessibleTextRole, tr("(no text in this language)"));
    applyChangeStateLook(item, look, rightAnswer);
    // Set after the look, so that a text colour from the look gives way.
    if (rightAnswer)
        item->setForeground(rightAnswerText);
    list->addItem(item);
}

void EditWidget::resyncList()
{
    // The selected row stays selected across a rebuild, so that a row can be worked on key after key.
    const int selectedRow = currentRow();
    list->setUpdatesEnabled(false);
    list->clear();
    switch (currentLevel) {
    case CategoryType:
        for (const Category &category : qAsConst(*categories))
            addRow(category.texts, changeStateLook(category.state));
        break;
    case QuestionType:
        ownerMarked = ownerCategory && ownerCategory->state == Deleted;
        for (const Question &question : qAsConst(*questions))
            addRow(question.texts,
                   ownerMarked ? ownerMarkedLook(CategoryType) : changeStateLook(question.state));
        break;
    case AnswerType:
        // The mark on the category is read from the question list, as its last rebuild left it. So
        // after a change of marks the question list must be rebuilt before the answer list.
        ownerMarked = (ownerQuestion && ownerQuestion->state == Deleted) ||
                      (questionList && questionList->isOwnerMarked());
        for (const Answer &answer : qAsConst(*answers)) {
            addRow(answer.texts, ownerMarked ? ownerMarkedLook(QuestionType) : changeStateLook(answer.state),
                   answer.isTrue());
        }
        break;
    case NoType:
        break;
    }
    if (lackedLanguage >= 0) {
        for (int row = 0; row < list->count(); ++row) {
            const bool lacks =
                currentLevel == CategoryType   ? lacksLanguage(categories->at(row), lackedLanguage)
                : currentLevel == QuestionType ? lacksLanguage(questions->at(row), lackedLanguage)
                                               : lacksLanguage(answers->at(row), lackedLanguage);
            // Hidden, not removed, so that row numbers still match the bank.
            list->setRowHidden(row, !lacks);
        }
    }
    // If the last of three rows was removed, row 2 no longer exists among the two left, and
    // nothing is chosen.
    if (selectedRow >= 0 && selectedRow < list->count())
        list->setCurrentRow(selectedRow);
    list->setUpdatesEnabled(true);
    enableRowButtons();
}

void EditWidget::setLackingFilter(qint64 langId)
{
    lackedLanguage = langId;
    resyncList();
}

void EditWidget::setStdLang(int d)
{
    // This is a position among the texts of an element, whereas the filter holds a language id. A
    // position outside the texts gives empty rows.
    standardLanguage = d;
    resyncList();
}

void EditWidget::cleanAllData()
{
    categories = nullptr;
    questions = nullptr;
    answers = nullptr;
    ownerCategory = nullptr;
    ownerQuestion = nullptr;
    // Has to be set before the rebuild: with a level still set, resyncList would follow one of the
    // null pointers.
    currentLevel = NoType;
    list->clear();
    resyncList();
    setEnabled(false);
}
