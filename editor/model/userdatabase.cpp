// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/userdatabase.h"

#include <algorithm>
#include <functional>

namespace {

// Calls the function on the texts of every category, question and answer.
void forEachTextList(QList<Category> &categories, const std::function<void(LanguageTexts &)> &visit,
                     bool withExplanations)
{
    for (Category &category : categories) {
        visit(category.texts);
        for (Question &question : category.questions) {
            visit(question.texts);
            for (Answer &answer : question.answers) {
                visit(answer.texts);
                if (withExplanations)
                    visit(answer.explanations);
            }
        }
    }
}

// Sets only the elements' own states. The state of each text entry is separate, which is why both
// callers go on to visit the text lists as well.
void markElementsNew(QList<Category> &categories)
{
    for (Category &category : categories) {
        category.state = New;
        for (Question &question : category.questions) {
            question.state = New;
            for (Answer &answer : question.answers)
                answer.state = New;
        }
    }
}

// Gives visit the change state of every language and element until it returns false; false then.
template <typename Visit> bool visitChangeStates(const UserDataBase &bank, Visit visit)
{
    for (const languageType &language : bank.languages) {
        if (!visit(language.state))
            return false;
    }
    for (const Category &category : bank.categories) {
        if (!visit(category.state))
            return false;
        for (const Question &question : category.questions) {
            if (!visit(question.state))
                return false;
            for (const Answer &answer : question.answers) {
                if (!visit(answer.state))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

// The visitor returns false at the first state other than Unchanged, which ends the walk early; a
// full walk means nothing is unsaved. Text entries' own states are not looked at, so an edited
// text shows here only through the state of its element.
bool hasUnsavedChanges(const UserDataBase &bank)
{
    return !visitChangeStates(bank, [](int state) { return state == Unchanged; });
}

// Its visitor always returns true, so the walk reaches everything. Parents and children count
// separately: a Deleted category holding two Changed questions adds 3.
int countUnsavedChanges(const UserDataBase &bank)
{
    int changes = 0;
    visitChangeStates(bank, [&changes](int state) {
        changes += state != Unchanged;
        return true;
    });
    return changes;
}

// The fallback stands for a missing entry only; an entry that exists with an empty text comes back
// empty.
QString textForLanguage(const LanguageTexts &texts, qint64 langId)
{
    const int index = texts.indexOf(langId);
    return index >= 0 ? texts.text(index) : QStringLiteral("Sample Text");
}

// Builds the list in the order of the languages, dropping entries in languages not listed. With
// saved languages 1 and 2 and texts in 2 and 5, the result is a placeholder for 1 in state New,
// then the entry for 2 with its state kept; 5 is gone.
LanguageTexts alignTexts(const LanguageTexts &texts, const QList<languageType> &languages)
{
    LanguageTexts aligned;
    for (const languageType &language : languages) {
        // A language added in the editor has id -1 until it is saved, so no text could be tied to
        // it yet.
        if (language.state == New)
            continue;
        const int index = texts.indexOf(language.id);
        aligned.append(index >= 0 ? texts.at(index)
                                  : LanguageText(language.id, QStringLiteral(" SAMPLE TEXT "), New));
    }
    return aligned;
}

// True when alignTexts would keep every entry as it is: same languages, same order, none extra.
// Languages in state New are passed over here too, and the two functions must agree on that.
bool isAligned(const LanguageTexts &texts, const QList<languageType> &languages)
{
    int next = 0;
    for (const languageType &language : languages) {
        if (language.state == New)
            continue;
        // The size is compared first, so that langId is not asked for an entry past the end.
        if (next == texts.size() || texts.langId(next) != language.id)
            return false;
        ++next;
    }
    // Entries left over belong to no listed language, or repeat one.
    return next == texts.size();
}

// Explanations are not checked, matching alignBank, which leaves them as they are.
bool isBankAligned(const QList<Category> &categories, const QList<languageType> &languages)
{
    for (const Category &category : categories) {
        if (!isAligned(category.texts, languages))
            return false;
        for (const Question &question : category.questions) {
            if (!isAligned(question.texts, languages))
                return false;
            for (const Answer &answer : question.answers) {
                if (!isAligned(answer.texts, languages))
                    return false;
            }
        }
    }
    return true;
}

void alignBank(QList<Category> &categories, const QList<languageType> &languages)
{
    // Most lists are aligned already; leaving them as they are spares a large bank a copy of every list.
    forEachTextList(
        categories,
        [&languages](LanguageTexts &texts) {
            if (!isAligned(texts, languages))
                texts = alignTexts(texts, languages);
        },
        false);
}

// Only the first entry of each list is moved to langId; further entries would keep their language
// and state.
void markImported(QList<Category> &categories, qint64 langId)
{
    markElementsNew(categories);
    forEachTextList(
        categories,
        [langId](LanguageTexts &texts) {
            // An empty list, such as that of an answer without explanations, has no entry 0 to
            // change.
            if (texts.isEmpty())
                return;
            texts.setLangId(0, langId);
            texts.setState(0, New);
        },
        true);
}

// Unlike markImported, this covers every entry of each list and leaves the languages alone.
void markAllNew(QList<Category> &categories)
{
    markElementsNew(categories);
    forEachTextList(
        categories,
        [](LanguageTexts &texts) {
            for (int index = 0; index < texts.size(); ++index)
                texts.setState(index, New);
        },
        true);
}

// Changed languages are included. Deleted ones are left out here, though alignTexts still keeps a
// text for them.
QList<languageType> savedLanguages(const UserDataBase &bank)
{
    QList<languageType> saved;
    for (const languageType &language : bank.languages) {
        if (language.state != New && language.state != Deleted)
            saved.append(language);
    }
    return saved;
}
