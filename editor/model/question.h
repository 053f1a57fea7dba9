// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/answer.h"

struct Category;

// One question of a category with its answers. Its answers carry its ids (kept equal by the operations).
struct Question
{
    Question(qint64 id = -1, Category *owner = nullptr) : owner(owner), id(id) {}

    void setId(qint64 newId);
    void setCategoryId(qint64 newCategoryId);
    // Stamps this question's ids into every answer.
    void syncAnswerIds();
    // Appends a copy that carries this question's ids.
    void addAnswer(Answer answer);

    Category *owner; // the category that holds it; not owned; may be null
    qint64 id;
    qint64 categoryId = 0;
    int state = Unchanged;
    // Fingerprints (RowFingerprint) of its own rows and of its answers' ids as loaded; 0 when new.
    quint64 loadedRows = 0;
    quint64 loadedChildren = 0;
    LanguageTexts texts;
    QList<Answer> answers;
};
