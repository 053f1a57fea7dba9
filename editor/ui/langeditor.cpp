// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/langeditor.h"

#include "editor/model/changestate.h"
#include "editor/ui/bankhistory.h"
#include "editor/ui/changestatelook.h"
#include "editor/ui/languagelimit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// Lists the languages and changes them through the history. Adding, deleting and confirming an
// edit each work on a copy of the list, which changeLanguages passes to the history as one step
// before it rebuilds the rows and emits languagesChanged. An edit has two stages: onEditBtn
// remembers the row in editedRow and opens the code field, and confirming or aborting closes it
// through endEditing. newLangReference has to supply the list first; without one, the actions do
// nothing.
LangEditor::LangEditor(QWidget *parent)
    : QWidget(parent), list(new QListWidget), codeField(new QLineEdit),
      confirmButton(new QPushButton(QStringLiteral("Confirm"))),
      abortButton(new QPushButton(QStringLiteral("Abort"))),
      editButton(new QPushButton(QStringLiteral("Edit"))),
      deleteButton(new QPushButton(QStringLiteral("delete"))),
      addButton(new QPushButton(QStringLiteral("Add"))), content(new QWidget(this))
{
    // Everything but the window itself sits in one widget, so that "the content" can be disabled.
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(content);
    auto *layout = new QGridLayout(content);
    layout->addWidget(list, 0, 0, 7, 1);
    layout->addWidget(addButton, 0, 3);
    layout->addWidget(deleteButton, 1, 3);
    layout->addWidget(editButton, 2, 3);
    layout->addWidget(codeField, 4, 3, 1, 3);
    layout->addWidget(confirmButton, 5, 3);
    layout->addWidget(abortButton, 5, 4);
    layout->setRowStretch(6, 1);
    auto *note = new QLabel(
        QStringLiteral("You need to save the database, if you want to use the newly created Languages"));
    note->setWordWrap(true);
    layout->addWidget(note, 7, 0, 1, 6, Qt::AlignTop);
    list->setObjectName(QStringLiteral("list"));
    list->setItemDelegate(new ChangeSignDelegate(list));
    list->setAccessibleName(tr("Languages"));
    codeField->setAccessibleName(tr("Country code"));
    codeField->setObjectName(QStringLiteral("code"));
    // The object names come from the button texts, so changing a text here changes the name under
    // which the button is found.
    for (QPushButton *button : {confirmButton, abortButton, editButton, deleteButton, addButton})
        button->setObjectName(button->text());
    setTabOrder(list, addButton);
    setTabOrder(addButton, deleteButton);
    setTabOrder(deleteButton, editButton);
    setTabOrder(editButton, codeField);
    setTabOrder(codeField, confirmButton);
    setTabOrder(confirmButton, abortButton);
    setWindowTitle(tr("Languages"));
    resize(520, 340);

    connect(addButton, &QPushButton::clicked, this, &LangEditor::onAddBtn);
    connect(deleteButton, &QPushButton::clicked, this, &LangEditor::onDeleteBtn);
    connect(editButton, &QPushButton::clicked, this, &LangEditor::onEditBtn);
    connect(confirmButton, &QPushButton::clicked, this, &LangEditor::onEditConfirmBtn);
    connect(abortButton, &QPushButton::clicked, this, &LangEditor::onEditAbortBtn);
    // The same by keyboard: Return and Escape end an edit, the list's keys start one.
    connect(codeField, &QLineEdit::returnPressed, this, &LangEditor::onEditConfirmBtn);
    // Works only while the code field has the focus, so Escape elsewhere in the window does not
    // end the edit.
    connect(new QShortcut(Qt::Key_Escape, codeField, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &LangEditor::onEditAbortBtn);
    connect(new QShortcut(Qt::Key_Insert, list, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, &LangEditor::onAddBtn);
    connect(new QShortcut(Qt::Key_Delete, list, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, &LangEditor::onDeleteBtn);
    connect(new QShortcut(Qt::Key_F2, list, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, &LangEditor::onEditBtn);
    connect(list, &QListWidget::itemActivated, this, &LangEditor::onEditBtn);

    content->setEnabled(false);
    // Must be null before the next call, which reaches resyncList through endEditing and returns
    // there at once.
    languages = nullptr;
    onEditAbortBtn();
}

int LangEditor::currentRow() const
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void LangEditor::applyAddLimit()
{
    // A third language can still be added to two, but not a fourth to three, unless the limit is
    // off. Without a list the limit alone keeps the button disabled.
    addButton->setEnabled(languageLimitDisabled() || (languages && languages->size() <= 2));
}

void LangEditor::resyncList()
{
    if (!languages)
        return;
    // The row number is read before clearing and chosen again afterwards if the list is still long
    // enough.
    const int selectedRow = currentRow();
    list->clear();
    applyAddLimit();
    for (const languageType &language : qAsConst(*languages)) {
        auto *item = new QListWidgetItem(language.countryCode, list);
        applyChangeStateLook(item, changeStateLook(language.state));
    }
    if (selectedRow >= 0 && selectedRow < list->count())
        list->setCurrentRow(selectedRow);
}

void LangEditor::newLangReference(QList<languageType> *q)
{
    languages = q;
    resyncList();
    if (q)
        content->setEnabled(true);
    // Needed for a null list too, where resyncList returns before it sets the button.
    applyAddLimit();
}

void LangEditor::changeLanguages(const QList<languageType> &changed, const QString &what)
{
    // The history takes the list first, so that the rebuilt rows and the receivers of the signal
    // see the new state.
    history->setLanguages(changed, what);
    resyncList();
    emit languagesChanged();
}

void LangEditor::onAddBtn()
{
    if (!languages)
        return;
    languageType language(-1, QStringLiteral("EXPL"));
    // New makes onDeleteBtn remove the language at once instead of marking it, and an edit of its
    // code keeps this state.
    language.state = New;
    // Appending to the copy leaves the shown list untouched until the history takes the change.
    QList<languageType> changed = *languages;
    changed << language;
    changeLanguages(changed, tr("addition of language %1").arg(language.countryCode));
}

void LangEditor::onDeleteBtn()
{
    const int row = currentRow();
    if (!languages || row < 0 || row >= languages->size())
        return;
    QList<languageType> changed = *languages;
    languageType &language = changed[row];
    // The first delete marks a stored language and the next lifts the mark, leaving it Changed
    // even if it was Unchanged before.
    if (language.state == Deleted) {
        language.state = Changed;
        changeLanguages(changed, tr("lifted deletion mark on language %1").arg(language.countryCode));
    } else if (language.state == Changed || language.state == Unchanged) {
        language.state = Deleted;
        changeLanguages(changed, tr("deletion mark on language %1").arg(language.countryCode));
    } else {
        if (row == editedRow)
            endEditing();
        // The code is copied first, because language refers into the list and is no longer valid
        // after removeAt.
        const QString code = language.countryCode;
        changed.removeAt(row);
        changeLanguages(changed, tr("removal of language %1").arg(code));
    }
}

void LangEditor::onEditBtn()
{
    const int row = currentRow();
    if (!languages || row < 0 || row >= languages->size())
        return;
    // Kept apart from the selection, so the edit stays with this row when another one is selected.
    editedRow = row;
    codeField->setText(languages->at(row).countryCode);
    for (QWidget *widget : {static_cast<QWidget *>(codeField), static_cast<QWidget *>(abortButton),
                            static_cast<QWidget *>(confirmButton)})
        widget->setEnabled(true);
    codeField->setFocus();
    codeField->selectAll();
}

void LangEditor::onEditConfirmBtn()
{
    // Read before the field is cleared, here and again in endEditing.
    const QString code = codeField->text();
    codeField->clear();
    // editedRow is -1 when no edit is open, so a stray confirmation changes nothing.
    if (!languages || editedRow < 0 || editedRow >= languages->size())
        return;
    QList<languageType> changed = *languages;
    languageType &language = changed[editedRow];
    // The old code is kept for the description of the history step.
    const QString before = language.countryCode;
    language.countryCode = code;
    // A New language stays New; one in another state becomes Changed, so confirming a code also
    // lifts a deletion mark.
    if (language.state != New)
        language.state = Changed;
    // The edit is closed before languagesChanged goes out, so receivers do not meet a half-open
    // one. The changed copy is local and survives the rebuild in here.
    endEditing();
    changeLanguages(changed, tr("new code %1 for language %2").arg(code, before));
}

void LangEditor::onEditAbortBtn()
{
    endEditing();
}

void LangEditor::endEditing()
{
    codeField->clear();
    editedRow = -1;
    for (QWidget *widget : {static_cast<QWidget *>(codeField), static_cast<QWidget *>(abortButton),
                            static_cast<QWidget *>(confirmButton)})
        widget->setEnabled(false);
    resyncList();
    // The field that had the focus is now disabled, so the keyboard goes back to the list and its
    // keys work again.
    list->setFocus();
}

void LangEditor::cleanAllData()
{
    // Set to null first, so that the rebuild at the end of onEditAbortBtn does not read the old
    // list.
    languages = nullptr;
    list->clear();
    content->setEnabled(false);
    onEditAbortBtn();
}
