/*
 * Fills a question bank of a chosen size with made-up rows through the sqlite3 C API. The two
 * sizes that can change are shared by the whole program, so sizeFrom has to run before description
 * or insertBank, which both read them when called. insertBank makes no tables: the file at its
 * path must already hold the bank's schema. It walks categories, their questions and their answers
 * in nested loops, writing each parent row before the rows that refer to it.
 */
#pragma once

#include "bench/sqlitefloor.h"

#include <QString>
#include <QStringList>

// The editor benchmarks' bank: 1,000 categories x 10 questions x 4 answers in 3 languages, or with
// "--large" 200 categories x 500 questions (100,000 questions) x 4 answers.
namespace EditorBank {

// Inline and not const: every source file that includes this header sees the same object, so a
// size set in one holds in all.
inline int categoryCount = 1000;
inline int questionsPerCategory = 10;
inline constexpr int answersPerQuestion = 4;
inline constexpr int languageCount = 3;

// Takes the bank's size from the program's arguments.
inline void sizeFrom(const QStringList &arguments)
{
    if (arguments.contains(QStringLiteral("--large"))) {
        categoryCount = 200;
        questionsPerCategory = 500;
    }
}

inline QString description()
{
    return QStringLiteral("%1 categories x %2 questions x %3 answers in %4 languages")
        .arg(categoryCount)
        .arg(questionsPerCategory)
        .arg(answersPerQuestion)
        .arg(languageCount);
}

// The whole bank inserted with prepared statements in one transaction: the floor of a save, and the
// way the benchmark's bank is made.
inline void insertBank(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    {
        SqliteStatement category(db, "INSERT INTO category (category_id) VALUES (?)");
        SqliteStatement categoryText(db, "INSERT INTO category_lang VALUES (?, ?, ?)");
        SqliteStatement question(db, "INSERT INTO question (question_id, category_id) VALUES (?, ?)");
        SqliteStatement questionText(db, "INSERT INTO question_lang VALUES (?, ?, ?)");
        SqliteStatement answer(db, "INSERT INTO answer (answer_id) VALUES (?)");
        SqliteStatement link(
            db, "INSERT INTO question_answer (question_id, answer_id, is_True) VALUES (?, ?, ?)");
        SqliteStatement answerText(db, "INSERT INTO answer_lang VALUES (?, ?, ?, ?)");
        // Both counters run on across categories and are never reset, which keeps the ids unique.
        // At the default size category 2 starts with question 11 and answer 41, after the 10
        // questions and 40 answers of category 1.
        int questionId = 0;
        int answerId = 0;
        for (int c = 1; c <= categoryCount; ++c) {
            category.bind(1, c).step();
            for (int lang = 1; lang <= languageCount; ++lang)
                categoryText.bind(1, c).bind(2, lang).bind(3, "Category " + QByteArray::number(c)).step();
            for (int q = 0; q < questionsPerCategory; ++q) {
                question.bind(1, ++questionId).bind(2, c).step();
                for (int lang = 1; lang <= languageCount; ++lang)
                    questionText.bind(1, questionId)
                        .bind(2, lang)
                        .bind(3, "Question text of some length")
                        .step();
                for (int a = 0; a < answersPerQuestion; ++a) {
                    answer.bind(1, ++answerId).step();
                    // The first of each question's four answers is the right one, and only that
                    // one gets an explanation below.
                    link.bind(1, questionId).bind(2, answerId).bind(3, a == 0 ? "true" : "false").step();
                    for (int lang = 1; lang <= languageCount; ++lang) {
                        answerText.bind(1, answerId)
                            .bind(2, lang)
                            .bind(3, "Answer text")
                            .bind(4, a == 0 ? "An explanation of the right answer" : "")
                            .step();
                    }
                }
            }
        }
    }
    // The statements have gone out of scope by now; sqlite3_close refuses a connection that still
    // has unfinalized ones.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

} // namespace EditorBank
