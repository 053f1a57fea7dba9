// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/popupeditor.h"

#include "editor/ui/bankhistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

// Edits one category, question or answer in a window that shows its texts one language at a time.
// An edit call notes the element and fills the working texts, and the language box picks which
// entry the fields show. A finished field is written back into the working texts; confirming hands
// them to the history, while aborting drops them. The correct box differs, as a click on it
// reaches the history at once. The history and its bank must be there before the user confirms or
// clicks that box.
PopUpEditor::PopUpEditor(QWidget *parent)
    : QWidget(parent), languageLabel(new QLabel(this)), languageBox(new QComboBox(this)),
      correctBox(new QCheckBox(this)), firstLabel(new QLabel(this)), secondLabel(new QLabel(this)),
      firstField(new QLineEdit(this)), secondField(new QLineEdit(this)), confirmButton(new QPushButton(this)),
      abortButton(new QPushButton(this)), firstLanguage(new QLabel(this)), secondLanguage(new QLabel(this))
{
    auto *layout = new QGridLayout(this);
    layout->addWidget(languageLabel, 0, 0);
    layout->addWidget(languageBox, 0, 1);
    layout->addWidget(firstLabel, 1, 0);
    layout->addWidget(firstField, 1, 1, 1, 3);
    layout->addWidget(secondLabel, 2, 0);
    layout->addWidget(secondField, 2, 1, 1, 3);
    layout->addWidget(firstLanguage, 1, 4);
    layout->addWidget(secondLanguage, 2, 4);
    firstLanguage->setObjectName(QStringLiteral("firstTextLanguage"));
    secondLanguage->setObjectName(QStringLiteral("secondTextLanguage"));
    layout->addWidget(correctBox, 4, 1, 1, 3);
    layout->addWidget(confirmButton, 6, 2);
    layout->addWidget(abortButton, 6, 3);
    layout->setColumnStretch(1, 10);
    languageBox->setObjectName(QStringLiteral("language"));
    correctBox->setObjectName(QStringLiteral("correct"));
    firstField->setObjectName(QStringLiteral("firstText"));
    secondField->setObjectName(QStringLiteral("secondText"));
    confirmButton->setObjectName(QStringLiteral("confirm"));
    abortButton->setObjectName(QStringLiteral("abort"));
    languageLabel->setBuddy(languageBox);
    firstLabel->setBuddy(firstField);
    secondLabel->setBuddy(secondField);
    // The keyboard walks the window as it is laid out.
    setTabOrder(languageBox, firstField);
    setTabOrder(firstField, secondField);
    setTabOrder(secondField, correctBox);
    setTabOrder(correctBox, confirmButton);
    setTabOrder(confirmButton, abortButton);
    resize(560, 200);
    updateText();

    connect(firstField, &QLineEdit::editingFinished, this, &PopUpEditor::text1EditFinished);
    connect(secondField, &QLineEdit::editingFinished, this, &PopUpEditor::text2EditFinished);
    // clicked comes only from the user, so the setChecked() in editAnswer() records no change.
    connect(correctBox, &QCheckBox::clicked, this, &PopUpEditor::CheckBoxEditFinished);
    connect(languageBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PopUpEditor::langIndexChanged);
    connect(confirmButton, &QPushButton::clicked, this, &PopUpEditor::onEditFinished);
    connect(abortButton, &QPushButton::clicked, this, &PopUpEditor::onEditAborted);
    connect(new QShortcut(Qt::CTRL | Qt::Key_Return, this), &QShortcut::activated, this,
            &PopUpEditor::confirmTypedText);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &PopUpEditor::onEditAborted);
}

void PopUpEditor::updateText()
{
    confirmButton->setText(tr("&Confirm"));
    abortButton->setText(tr("&Abort"));
    languageLabel->setText(tr("Language:"));
    correctBox->setText(tr("Is correct!"));
    // Only an answer shows the second row, so only that case names its label.
    switch (mode) {
    case CategoryType:
        firstLabel->setText(tr("Text"));
        setWindowTitle(tr("Edit the Category"));
        break;
    case QuestionType:
        firstLabel->setText(tr("Question:"));
        setWindowTitle(tr("Edit the Question"));
        break;
    case AnswerType:
        firstLabel->setText(tr("Answer:"));
        secondLabel->setText(tr("Explanation:"));
        setWindowTitle(tr("Edit the Answer"));
        break;
    case NoType:
        break;
    }
}

void PopUpEditor::hideOptionalRows()
{
    secondLabel->hide();
    secondField->hide();
    secondLanguage->hide();
    correctBox->hide();
}

// Common start of the three edit calls. For an answer, secondTexts must be filled before this
// runs, because the langIndexChanged() at the end loads both fields.
void PopUpEditor::open(CurrentEditType editType, const LanguageTexts &texts)
{
    // Every change sent to the history carries this number, so a click on the correct box and the
    // confirmation after it share one, and the next opening gets another.
    ++openings;
    mode = editType;
    firstTexts = alignTexts(texts, languages);
    updateText();
    // Each opening starts in the language the lists show, whatever the last one was left in.
    if (standardPosition < languageBox->count()) {
        const QSignalBlocker blocker(languageBox);
        languageBox->setCurrentIndex(standardPosition);
    }
    // Called by hand because the blocker silenced the box, and because the new element's texts
    // must be loaded even when the index stays the same.
    langIndexChanged();
}

void PopUpEditor::showAndFocus()
{
    // The window may already be open behind others, so showing it alone would not bring it to the
    // front.
    show();
    raise();
    activateWindow();
    // Typing replaces the shown text, " SAMPLE TEXT " above all.
    firstField->setFocus();
    firstField->selectAll();
}

void PopUpEditor::editCategory(Category *c)
{
    if (!c)
        return;
    hideOptionalRows();
    category = c;
    open(CategoryType, c->texts);
    showAndFocus();
}

void PopUpEditor::editQuestion(Question *q)
{
    if (!q)
        return;
    hideOptionalRows();
    question = q;
    open(QuestionType, q->texts);
    showAndFocus();
}

void PopUpEditor::editAnswer(Answer *a)
{
    if (!a)
        return;
    hideOptionalRows();
    correctBox->show();
    secondLabel->show();
    secondField->show();
    secondLanguage->show();
    answer = a;
    secondTexts = alignTexts(a->explanations, languages);
    open(AnswerType, a->texts);
    correctBox->setChecked(a->isTrue());
    showAndFocus();
}

// Loads the fields from the working texts at the box's position. For a category or question
// secondTexts is normally empty, so the hidden second field keeps its old content.
void PopUpEditor::langIndexChanged()
{
    const int position = languageBox->currentIndex();
    if (position >= 0 && position < firstTexts.size())
        firstField->setText(firstTexts.at(position).text);
    if (position >= 0 && position < secondTexts.size())
        secondField->setText(secondTexts.at(position).text);
    showFieldLanguage();
}

void PopUpEditor::showFieldLanguage()
{
    const QString code = languageBox->currentText();
    for (QLabel *label : {firstLanguage, secondLanguage}) {
        label->setText(code.isEmpty() ? QString() : tr("in %1").arg(code));
        label->setToolTip(tr("The text is shown and kept in the language %1.").arg(code));
    }
    firstField->setAccessibleDescription(tr("in %1").arg(code));
    secondField->setAccessibleDescription(tr("in %1").arg(code));
}

// Writes the field into the entry of the language now chosen; with no language chosen nothing is
// stored. The bank is not touched here.
void PopUpEditor::storeEdit(LanguageTexts &texts, const QLineEdit *field)
{
    const int position = languageBox->currentIndex();
    if (position < 0)
        return;
    // The language list can grow while the window is open: with two entries and the box at
    // position 2, the texts are first aligned with the current languages.
    if (position >= texts.size())
        texts = alignTexts(texts, languages);
    // A language added since the last save has no entry: what is typed for it is not kept.
    if (position < texts.size())
        texts.setText(position, field->text());
}

void PopUpEditor::text1EditFinished()
{
    storeEdit(firstTexts, firstField);
}

void PopUpEditor::text2EditFinished()
{
    storeEdit(secondTexts, secondField);
}

// Finds the edited element's place in the bank. The mode outlives cleanAllData(), so the null
// checks are what yield an empty path once the element has been let go.
ElementPath PopUpEditor::editedPath() const
{
    const UserDataBase &bank = *history->bank();
    switch (mode) {
    case CategoryType:
        return category ? pathOf(bank, category) : ElementPath();
    case QuestionType:
        return question ? pathOf(bank, question) : ElementPath();
    case AnswerType:
        return answer ? pathOf(bank, answer) : ElementPath();
    case NoType:
        break;
    }
    return {};
}

void PopUpEditor::CheckBoxEditFinished()
{
    const ElementPath path = editedPath();
    if (mode != AnswerType || !path.isValid())
        return;
    // Starts from the fields the bank holds, so this step changes the tick and the state but
    // leaves out texts typed and not yet confirmed.
    ElementFields fields = fieldsAt(*history->bank(), path);
    fields.right = correctBox->isChecked();
    // A new element stays New, as it has yet to be saved for the first time; any other state
    // becomes Changed.
    if (fields.state != New)
        fields.state = Changed;
    history->editElement(path, fields, BankHistory::Change::Edit, openings);
    emit elementChanged();
}

// The shortcut leaves the focus in the field, so editingFinished has not fired for the latest
// typing; it is stored here first.
void PopUpEditor::confirmTypedText()
{
    text1EditFinished();
    // In the other modes the hidden field may still hold an earlier answer's explanation.
    if (mode == AnswerType)
        text2EditFinished();
    onEditFinished();
}

void PopUpEditor::onEditFinished()
{
    hideOptionalRows();
    // The path has to be found before cleanAllData() clears the pointers. If it is not valid,
    // nothing is written, yet the window closes and editFinished is sent all the same.
    if (const ElementPath path = editedPath(); path.isValid()) {
        ElementFields fields = fieldsAt(*history->bank(), path);
        fields.texts = firstTexts;
        if (mode == AnswerType) {
            fields.explanations = secondTexts;
            fields.right = correctBox->isChecked();
        }
        if (fields.state != New)
            fields.state = Changed;
        history->editElement(path, fields, BankHistory::Change::Edit, openings);
    }
    close();
    emit editFinished();
    cleanAllData();
}

// The working texts are dropped without reaching the history; a tick already recorded by
// CheckBoxEditFinished() is not part of them.
void PopUpEditor::onEditAborted()
{
    close();
    cleanAllData();
    emit editAborted();
}

void PopUpEditor::cleanAllData()
{
    category = nullptr;
    question = nullptr;
    answer = nullptr;
    firstTexts.clear();
    secondTexts.clear();
}

void PopUpEditor::updateLanguges(QList<languageType> languageList)
{
    languages = languageList;
    // Clearing and refilling moves the current index, first to -1 and then to 0 with the first
    // item; unblocked, each move would reload the fields halfway through.
    const QSignalBlocker blocker(languageBox);
    languageBox->clear();
    for (const languageType &language : qAsConst(languages))
        languageBox->addItem(language.countryCode);
}

void PopUpEditor::setCurLangId(int position)
{
    if (position > languageBox->count())
        return;
    // Kept beyond this call, since open() returns the box to this position for each element.
    standardPosition = position;
    {
        const QSignalBlocker blocker(languageBox);
        languageBox->setCurrentIndex(position);
    }
    langIndexChanged();
}
