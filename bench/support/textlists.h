// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"

// Calls visit(texts) for every text list of an editor's bank: the names of its categories, questions and
// answers, and the answers' explanations.
template <class Visit> void forEachTextList(const UserDataBase &bank, Visit visit)
{
    for (const Category &category : bank.categories) {
        visit(category.texts);
        for (const Question &question : category.questions) {
            visit(question.texts);
            for (const Answer &answer : question.answers) {
                visit(answer.texts);
                visit(answer.explanations);
            }
        }
    }
}
