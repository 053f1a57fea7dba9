// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Fingerprints (RowFingerprint) of its own rows and of its questions' ids as loaded; 0 when new.
    quint64 loadedRows = 0;
    quint64 loadedChildren = 0;
    LanguageTexts texts;
    QList<Question> questions;
};
