// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankedits.h"
#include "editor/model/changestate.h"
#include "editor/model/userdatabase.h"

#include <QWidget>

class BankHistory;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The window in which one category, question or answer is edited: its text in each language and, for
// an answer, its explanations and whether it is right. It works on copies of the texts; only
// "&Confirm" writes them into the element. What it writes is a step of the history; the steps of one
// opening are one.
class PopUpEditor : public QWidget
{
    Q_OBJECT
public:
    explicit PopUpEditor(QWidget *parent = nullptr);

    void setHistory(BankHistory *steps) { history = steps; }
    // Counts the openings, so that the history can join the steps of one.
    int session() const { return openings; }

signals:
    void editFinished();
    void editAborted();
    // The right-answer box was written into the answer at once.
    void elementChanged();

public slots:
    void editCategory(Category *c);
    void editQuestion(Question *q);
    void editAnswer(Answer *a);
    void updateLanguges(QList<languageType> languageList);
    void setCurLangId(int position);
    void updateText();
    void cleanAllData();

private slots:
    void onEditFinished();
    void onEditAborted();
    void langIndexChanged();
    void text1EditFinished();
    void text2EditFinished();
    void CheckBoxEditFinished();
    // The keyboard's confirm: takes the text being typed, then confirms.
    void confirmTypedText();

private:
    void hideOptionalRows();
    void showAndFocus();
    void open(CurrentEditType editType, const LanguageTexts &texts);
    void storeEdit(LanguageTexts &texts, const QLineEdit *field);
    // Says next to the fields, and to a screen reader, which language they show.
    void showFieldLanguage();
    // Where the bank holds the edited element; invalid without one.
    ElementPath editedPath() const;

    QList<languageType> languages;
    LanguageTexts firstTexts;
    LanguageTexts secondTexts;
    QLabel *languageLabel;
    QComboBox *languageBox;
    QCheckBox *correctBox;
    QLabel *firstLabel;
    QLabel *secondLabel;
    QLineEdit *firstField;
    QLineEdit *secondField;
    QPushButton *confirmButton;
    QPushButton *abortButton;
    // Beside each field: the language its text is in.
    QLabel *firstLanguage;
    QLabel *secondLanguage;
    Category *category = nullptr;
    Question *question = nullptr;
    Answer *answer = nullptr;
    CurrentEditType mode = CategoryType;
    BankHistory *history = nullptr;
    int openings = 0;
    int standardPosition = 0; // the lists' language, in which each opening starts
};
