// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// A question with every text of it as UTF-8, by language id, as an export of the whole bank writes it.
struct QuestionTexts
{
    struct Answer
    {
        QByteArrayList texts;
        QByteArrayList explanations; // one per text
        bool right = false;
    };
    QByteArrayList categoryNames;
    QByteArrayList questionTexts;
    QList<Answer> answers; // the right ones first, each group in id order
};

// Hands every question of the bank to visit in id order, holding one at a time: four reads however large
// the bank is. Returns SQLite's message of the first read that failed, or an empty text when all was read.
QString forEachQuestion(const QSqlDatabase &db, const std::function<void(const QuestionTexts &)> &visit);
