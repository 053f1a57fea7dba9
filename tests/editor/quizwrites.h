// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/databaselumoraapp.h"

// What the quiz writes into a bank through its own data layer, for tests of the editor beside it.

// Adds a question of four answers, the first right, in the three languages: "text (1)", "text answer 0".
inline qint64 addQuizQuestion(DatabaseLumoraApp &quiz, qint64 categoryId, const QString &text)
{
    const qint64 questionId = quiz.addQuestion(categoryId);
    for (int lang = 1; lang <= 3; ++lang)
        quiz.setQuestionText(lang, questionId, QStringLiteral("%1 (%2)").arg(text).arg(lang).toUtf8());
    for (int a = 0; a < 4; ++a) {
        const qint64 answerId = quiz.addAnswer();
        for (int lang = 1; lang <= 3; ++lang)
            quiz.setAnswerText(lang, answerId, QStringLiteral("%1 answer %2").arg(text).arg(a).toUtf8(),
                               a == 0 ? QByteArray("Because") : QByteArray());
        quiz.setQuestionAnswer(answerId, questionId, a == 0);
    }
    return questionId;
}
