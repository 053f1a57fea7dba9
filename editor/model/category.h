#pragma once

#include "editor/model/question.h"

// One category with its name per language and its questions.
struct Category
{
    Category(qint64 id = -1) : id(id) {}

    // Sets the id and stamps it into every question and their answers.
    void setId(qint64 newId);
    // Appends a copy that belongs to this category, with its answers.
    void addQuestion(Question question);

    qint64 id;
    int state = Unchanged;
    QList<LanguageText> texts;
    QList<Question> questions;
};
