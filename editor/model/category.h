#pragma once

#include "editor/model/question.h"

// One category with its name per language and its questions.
struct Category
{
    Category(int id = -1) : id(id) {}

    // Sets the id and stamps it into every question and their answers.
    void setId(int newId);
    // Appends a copy that belongs to this category, with its answers.
    void addQuestion(Question question);

    int id;
    int state = Unchanged;
    QList<LanguageText> texts;
    QList<Question> questions;
};
