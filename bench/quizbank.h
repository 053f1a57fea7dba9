#pragma once

#include "bench/sqlitefloor.h"

#include <QByteArray>
#include <QString>

// The quiz benchmarks' bank: questions spread evenly over categories, four answers each (the first two
// right, with explanations), every text in German, English and Estonian.
namespace QuizBank {

inline QByteArray categoryName(int category)
{
    return "Category " + QByteArray::number(category);
}
inline QByteArray questionText(int question)
{
    return "Question " + QByteArray::number(question) + " about a subject of ordinary length?";
}
inline QByteArray answerText(int answer)
{
    return "Answer " + QByteArray::number(answer) + " of the four";
}
inline QByteArray explanationText(int answer)
{
    return answer < 2 ? "Because this one is right" : "";
}

// The rows an import of quizCsv() writes, inserted with prepared statements in one transaction into a
// copy of the template: the floor of an import, and the way the screens' bank is made.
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
                categoryText.bind(1, c).bind(2, lang).bind(3, categoryName(c)).step();
        }
        int answerId = 0;
        for (int q = 1; q <= questionCount; ++q) {
            question.bind(1, q).bind(2, (q - 1) % categoryCount + 1).step();
            for (int lang = 1; lang <= 3; ++lang)
                questionText.bind(1, q).bind(2, lang).bind(3, QuizBank::questionText(q)).step();
            for (int a = 0; a < 4; ++a) {
                answer.bind(1, ++answerId).step();
                for (int lang = 1; lang <= 3; ++lang)
                    answerText.bind(1, answerId)
                        .bind(2, lang)
                        .bind(3, QuizBank::answerText(a))
                        .bind(4, explanationText(a))
                        .step();
                link.bind(1, answerId).bind(2, q).bind(3, a < 2 ? "true" : "false").step();
            }
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The same bank as a quiz CSV file.
inline QByteArray quizCsv(int questionCount, int categoryCount)
{
    QByteArray csv;
    auto threeTimes = [](const QByteArray &text) { return text + ';' + text + ';' + text; };
    for (int q = 1; q <= questionCount; ++q) {
        csv += threeTimes(categoryName((q - 1) % categoryCount + 1)) + "\r\n";
        csv += threeTimes(questionText(q)) + "\r\n";
        for (int a = 0; a < 4; ++a) {
            csv += threeTimes(answerText(a));
            if (a < 2)
                csv += ';' + threeTimes(explanationText(a));
            csv += "\r\n";
        }
    }
    return csv;
}

} // namespace QuizBank
