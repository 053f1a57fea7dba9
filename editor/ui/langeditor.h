// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/languagetype.h"

#include <QList>
#include <QWidget>

class BankHistory;
class QLineEdit;
class QListWidget;
class QPushButton;

// The window in which the languages of the open bank are added, given new country codes and marked
// for deletion. Each change of the bank's language list is a step of the history; the next save writes
// it.
class LangEditor : public QWidget
{
    Q_OBJECT
public:
    explicit LangEditor(QWidget *parent = nullptr);

    void setHistory(BankHistory *steps) { history = steps; }

signals:
    // A language was added, removed, marked or given a new code.
    void languagesChanged();

public slots:
    void newLangReference(QList<languageType> *q);
    void resyncList();
    void cleanAllData();
    // Gives up a code being edited and shows the languages anew.
    void endEditing();

private slots:
    void onEditConfirmBtn();
    void onEditAbortBtn();
    void onEditBtn();
    void onDeleteBtn();
    void onAddBtn();

private:
    int currentRow() const;
    void applyAddLimit();
    void changeLanguages(const QList<languageType> &changed, const QString &what);

    QList<languageType> *languages = nullptr;
    QListWidget *list;
    QLineEdit *codeField;
    QPushButton *confirmButton;
    QPushButton *abortButton;
    QPushButton *editButton;
    QPushButton *deleteButton;
    QPushButton *addButton;
    int editedRow = -1; // the language whose code is being edited
    BankHistory *history = nullptr;
    QWidget *content;
};
