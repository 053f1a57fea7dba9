// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/sqlitefloor.h"
#include "bench/support/samplebank.h"

#include <QByteArray>
#include <QString>

// The quiz screens' bank: questions spread evenly over categories, four answers each (the first two
// right, with explanations), every text in German, English and Estonian from the sample bank's words.
// Ids count from 1, which the screens' benchmark relies on.
namespace QuizBank {

// The bank inserted with prepared statements in one transaction into a copy of the template.
inline void insertBank(const QString &path, int questionCount, int categoryCount)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    {
        SqliteStatement category(db, "INSERT INTO category(category_id) VALUES(?)");
        SqliteStatement categoryText(db, "INSERT INTO category_lang VALUES(?,?,?)");
        SqliteStatement question(db, "INSERT INTO question VALUES(?,?)");
        SqliteStatement questionText(db, "INSERT INTO question_lang VALUES(?,?,?)");
        SqliteStatement answer(db, "INSERT INTO answer VALUES(?)");
        SqliteStatement answerText(db, "INSERT INTO answer_lang VALUES(?,?,?,?)");
        SqliteStatement link(db, "INSERT INTO question_answer VALUES(?,?,?)");
        for (int c = 1; c <= categoryCount; ++c) {
            category.bind(1, c).step();
            for (int lang = 1; lang <= 3; ++lang)
                categoryText.bind(1, c)
                    .bind(2, lang)
                    .bind(3, SampleBank::text(SampleBank::Text::Category, c, lang))
                    .step();
        }
        int answerId = 0;
        for (int q = 1; q <= questionCount; ++q) {
            question.bind(1, q).bind(2, (q - 1) % categoryCount + 1).step();
            for (int lang = 1; lang <= 3; ++lang)
                questionText.bind(1, q)
                    .bind(2, lang)
                    .bind(3, SampleBank::text(SampleBank::Text::Question, q, lang))
                    .step();
            for (int a = 0; a < 4; ++a) {
                answer.bind(1, ++answerId).step();
                for (int lang = 1; lang <= 3; ++lang)
                    answerText.bind(1, answerId)
                        .bind(2, lang)
                        .bind(3, SampleBank::text(SampleBank::Text::Answer, answerId, lang))
                        .bind(4, a < 2 ? SampleBank::text(SampleBank::Text::Explanation, answerId, lang, true)
                                       : QByteArray(""))
                        .step();
                link.bind(1, answerId).bind(2, q).bind(3, a < 2 ? "true" : "false").step();
            }
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

} // namespace QuizBank
