// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/category.h"

void Category::setId(qint64 newId)
{
    id = newId;
    for (Question &question : questions)
        question.setCategoryId(newId);
}

void Category::addQuestion(Question question)
{
    // Both are set before the append, which stores a copy; owner holds only while this category
    // stays at its address.
    question.setCategoryId(id);
    question.owner = this;
    questions.append(question);
}
