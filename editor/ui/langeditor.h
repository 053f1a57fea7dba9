#pragma once

#include "editor/model/languagetype.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

// The window in which the languages of the open bank are added, given new country codes and marked
// for deletion. It edits the bank's language list in place; the next save writes it.
class LangEditor : public QWidget
{
    Q_OBJECT
public:
    explicit LangEditor(QWidget *parent = nullptr);

signals:
    // A language was added, removed, marked or given a new code.
    void languagesChanged();

public slots:
    void newLangReference(QList<languageType> *q);
    void resyncList();
    void cleanAllData();

private slots:
    void onEditConfirmBtn();
    void onEditAbortBtn();
    void onEditBtn();
    void onDeleteBtn();
    void onAddBtn();

private:
    int currentRow() const;
    void applyAddLimit();
    void endEditing();

    QList<languageType> *languages = nullptr;
    QListWidget *list;
    QLineEdit *codeField;
    QPushButton *confirmButton;
    QPushButton *abortButton;
    QPushButton *editButton;
    QPushButton *deleteButton;
    QPushButton *addButton;
    languageType *editedLanguage = nullptr; // the one whose code is being edited
    QWidget *content;
};
