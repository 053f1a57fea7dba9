// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/question.h"

// Answers repeat their question's id, so both change in one call.
void Question::setId(qint64 newId)
{
    id = newId;
    for (Answer &answer : answers)
        answer.questionId = newId;
}

void Question::setCategoryId(qint64 newCategoryId)
{
    categoryId = newCategoryId;
    for (Answer &answer : answers)
        answer.categoryId = newCategoryId;
}

void Question::syncAnswerIds()
{
    for (Answer &answer : answers) {
        answer.questionId = id;
        answer.categoryId = categoryId;
    }
}

// The answer comes by value: whatever ids it carried are overwritten in the copy before it is
// appended, and the caller's own answer stays as it was.
void Question::addAnswer(Answer answer)
{
    answer.categoryId = categoryId;
    answer.questionId = id;
    answers.append(answer);
}
