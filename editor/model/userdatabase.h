// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/category.h"
#include "editor/model/languagetype.h"

#include <QMetaType>

// The whole question bank of a file, held in memory between load and save.
struct UserDataBase
{
    QList<languageType> languages; // in the order of the file's rows, then languages added since
    QList<Category> categories;
    // How many changes by other connections the bank's watch had seen when the read began.
    quint64 seenChanges = 0;
};

Q_DECLARE_METATYPE(UserDataBase)

// Whether a language or an element is not as the file has it: what a save would write. Text entries do
// not count, since loading adds " SAMPLE TEXT " entries for texts the file lacks.
bool hasUnsavedChanges(const UserDataBase &bank);
// How many languages and elements a save would write, add or remove.
int countUnsavedChanges(const UserDataBase &bank);
// The languages a save writes texts for: new ones are not in the file yet, marked ones go.
QList<languageType> savedLanguages(const UserDataBase &bank);

// The text of the first entry in that language, or "Sample Text".
QString textForLanguage(const LanguageTexts &texts, qint64 langId);
// One entry per saved language, in language order: the first one found for it, or a New " SAMPLE TEXT ".
LanguageTexts alignTexts(const LanguageTexts &texts, const QList<languageType> &languages);
// Whether the texts are already what alignTexts makes of them: one per saved language, in language order.
bool isAligned(const LanguageTexts &texts, const QList<languageType> &languages);
// Whether isAligned holds for the texts (not the explanations) of every category, question and answer.
bool isBankAligned(const QList<Category> &categories, const QList<languageType> &languages);
// alignTexts on the texts (not the explanations) of every category, question and answer.
void alignBank(QList<Category> &categories, const QList<languageType> &languages);
// Every element New; the first entry of each text list moves to langId and becomes New.
void markImported(QList<Category> &categories, qint64 langId);
// Every element and every text entry New.
void markAllNew(QList<Category> &categories);
