#pragma once

#include "editor/model/changestate.h"
#include "editor/model/languagetext.h"

#include <QList>

struct Question;

// One answer of a question: its text and explanation per language and whether it is right.
struct Answer
{
    Answer(int id = -1, Question *owner = nullptr) : owner(owner), id(id) {}

    void setId(int newId) { id = newId; }
    void setTrue(bool right) { trueAnswer = right; }
    bool isTrue() const { return trueAnswer; }

    Question *owner; // the question it was created for; not owned
    int categoryId = 0;
    int questionId = 0;
    int id;
    bool trueAnswer = false;
    int state = Unchanged;
    QList<LanguageText> texts;
    QList<LanguageText> explanations;
};
