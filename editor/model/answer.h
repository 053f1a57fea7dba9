// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/changestate.h"
#include "editor/model/languagetexts.h"

#include <QList>

struct Question;

// One answer of a question: its text and explanation per language and whether it is right.
struct Answer
{
    Answer(qint64 id = -1, Question *owner = nullptr) : owner(owner), id(id) {}

    void setId(qint64 newId) { id = newId; }
    void setTrue(bool right) { trueAnswer = right; }
    bool isTrue() const { return trueAnswer; }

    Question *owner; // the question it was created for; not owned
    qint64 categoryId = 0;
    qint64 questionId = 0;
    qint64 id;
    bool trueAnswer = false;
    int state = Unchanged;
    // The fingerprint (RowFingerprint) of its texts and its links to questions as loaded; 0 when new.
    quint64 loadedRows = 0;
    LanguageTexts texts;
    LanguageTexts explanations;
};
