// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankedits.h"
#include "editor/model/changestate.h"
#include "editor/model/userdatabase.h"
#include "editor/ui/changestatelook.h"

#include <QWidget>

class BankHistory;
class QLabel;
class QListWidget;
class QPushButton;

// One list of the three-level browser: the categories of the bank, the questions of a chosen category
// or the answers of a chosen question, in the standard language, each row coloured by its change state.
// Deleting marks a stored element (the next save removes it) and removes an unsaved one at once, as a
// step of the history.
class EditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EditWidget(CurrentEditType level, QWidget *parent = nullptr);

    void setHistory(BankHistory *steps) { history = steps; }
    // Shows only the elements that lack this language (or hold what does); -1 shows every one.
    void setLackingFilter(qint64 langId);
    // Only on the answer list: the question list of the same window, whose owner mark blackens answers.
    void setQuestionList(const EditWidget *list) { questionList = list; }
    // Set by the last rebuild when the shown list's owner is marked for deletion.
    bool isOwnerMarked() const { return ownerMarked; }
    // The id of the element on the chosen row; -1 without one.
    qint64 currentId() const;
    // The row of the first selected item, -1 without one; may lie beyond the shown list.
    int currentRow() const;
    // The chosen row once a save has removed the elements above it that are marked for deletion.
    int rowAfterSave() const;
    // Chooses the row of the element with this id, and shows what it holds in the next list; false
    // when the list shows no such element.
    bool showElement(qint64 id);
    // The same for the element at this row; false when the list has no such row.
    bool showRow(int row);
    // How far the list is scrolled, in the list's own steps; setting it keeps the chosen row in sight.
    int scrollPosition() const;
    void setScrollPosition(int position);
    // The category whose questions, or the question whose answers, are shown; null otherwise.
    Category *shownCategory() const { return currentLevel == QuestionType ? ownerCategory : nullptr; }
    Question *shownQuestion() const { return currentLevel == AnswerType ? ownerQuestion : nullptr; }

signals:
    void SelectedData(QList<Question> *questions, Category *owner);
    void SelectedData(QList<Answer> *answers, Question *owner);
    void SelectedToEdit(Category *c);
    void SelectedToEdit(Question *q);
    void SelectedToEdit(Answer *a);
    void onNewData();
    void addTypeToList(CurrentEditType cET);
    void onDeletingStuff();
    void instantDeletedStuff();

public slots:
    void setStdLang(int d);
    void resyncList();
    void cleanAllData();
    void selectionEdit();
    void selectionDelete();
    void openAllData(QList<Category> *list);
    void openAllData(QList<Question> *list, Category *owner);
    void openAllData(QList<Answer> *list, Question *owner);
    void updateText();

private slots:
    void onSelectAndContinue();
    void addAndEditNewElement();
    void renameDeleteBtn();
    // Select, Edit and Delete work on the chosen row: without one they are disabled.
    void enableRowButtons();

private:
    int shownCount() const;
    // The change state of the element at row, which must be within the shown list.
    int stateAt(int row) const;
    // Where the bank holds the element at row, which must be within the shown list.
    ElementPath pathAt(int row) const;
    void addRow(const LanguageTexts &texts, const ChangeStateLook &look, bool rightAnswer = false);
    // The list is named by its heading, and each button by what it does and on which list.
    void nameForScreenReaders();
    // Takes a newly given list: starts without selection at that level.
    void showList(CurrentEditType level);

    CurrentEditType currentLevel;
    QList<Category> *categories = nullptr;
    QList<Question> *questions = nullptr;
    QList<Answer> *answers = nullptr;
    Category *ownerCategory = nullptr;
    Question *ownerQuestion = nullptr;
    QListWidget *list;
    QPushButton *addButton;
    QPushButton *deleteButton;
    QPushButton *editButton;
    QPushButton *selectButton;
    QLabel *heading;
    const EditWidget *questionList = nullptr;
    BankHistory *history = nullptr;
    qint64 lackedLanguage = -1;
    bool ownerMarked = false;
    int standardLanguage = 0;
};
