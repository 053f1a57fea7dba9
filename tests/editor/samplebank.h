// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"

// New elements to put into a bank, with texts in the three standard languages (ids 1, 2, 3).

inline LanguageTexts newTexts(const QString &text)
{
    return {LanguageText(1, text + QStringLiteral(" DE"), New),
            LanguageText(2, text + QStringLiteral(" EN"), New),
            LanguageText(3, text + QStringLiteral(" EE"), New)};
}

// A New category with questions of four New answers, the first of each right.
inline Category newCategory(int questions, const QString &name = QStringLiteral("Category"))
{
    Category category;
    category.state = New;
    category.texts = newTexts(name);
    for (int q = 0; q < questions; ++q) {
        Question question;
        question.state = New;
        question.texts = newTexts(QStringLiteral("Question %1").arg(q));
        for (int a = 0; a < 4; ++a) {
            Answer answer(-1, &question);
            answer.state = New;
            answer.setTrue(a == 0);
            answer.texts = newTexts(QStringLiteral("Answer %1").arg(a));
            if (a == 0)
                answer.explanations = newTexts(QStringLiteral("Why"));
            question.addAnswer(answer);
        }
        category.addQuestion(question);
    }
    return category;
}
