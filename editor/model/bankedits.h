// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"

// The pieces an undo history is made of: where an element sits, what an edit of it changes, and an
// element taken out of the bank with all it holds, to be put back where it was.

// The positions of an element's category, question and answer in the bank; -1 below its level.
struct ElementPath
{
    int category = -1;
    int question = -1;
    int answer = -1;

    bool isValid() const { return category >= 0; }
    CurrentEditType level() const;
    // The path of what holds the element; invalid for a category.
    ElementPath owner() const;
    bool operator==(const ElementPath &other) const
    {
        return category == other.category && question == other.question && answer == other.answer;
    }
};

// What an edit of one element changes; the questions or answers it holds stay as they are.
struct ElementFields
{
    LanguageTexts texts;
    LanguageTexts explanations; // an answer's only
    bool right = false;         // an answer's only
    int state = Unchanged;

    bool operator==(const ElementFields &other) const
    {
        return texts == other.texts && explanations == other.explanations && right == other.right &&
               state == other.state;
    }
    bool operator!=(const ElementFields &other) const { return !(*this == other); }
};

// An element out of the bank, with everything it holds; only the member of its level counts.
struct TakenElement
{
    Category category;
    Question question;
    Answer answer;
};

// Where the bank holds the element at this address; invalid when it holds none there.
ElementPath pathOf(const UserDataBase &bank, const Category *category);
ElementPath pathOf(const UserDataBase &bank, const Question *question);
ElementPath pathOf(const UserDataBase &bank, const Answer *answer);
// Whether the bank has an element at the path.
bool holds(const UserDataBase &bank, const ElementPath &path);

// The path must lead to an element of the bank.
ElementFields fieldsAt(const UserDataBase &bank, const ElementPath &path);
void setFieldsAt(UserDataBase &bank, const ElementPath &path, const ElementFields &fields);
TakenElement takeAt(UserDataBase &bank, const ElementPath &path);
// Puts the element back where takeAt found it; the element is left empty.
void putAt(UserDataBase &bank, const ElementPath &path, TakenElement &element);
