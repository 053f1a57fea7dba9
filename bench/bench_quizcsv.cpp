// Import and export of 2,000 quiz CSV questions, against inserting and reading the same rows with the
// sqlite3 C API in the same run.
#include "benchclock.h"
#include "databaselumoraapp.h"
#include "databaseprovisioning.h"
#include "questionimport.h"
#include "quizcsvreader.h"
#include "quizcsvwriter.h"
#include "quizresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <memory>

namespace {

constexpr int questionCount = 2000;
constexpr int categoryCount = 20;

QString csvText()
{
    QString text;
    for (int q = 0; q < questionCount; ++q) {
        const int c = q % categoryCount;
        text += QStringLiteral("Kategorie %1;Category %1;Kategooria %1\r\n").arg(c);
        text += QStringLiteral("Frage %1?;Question %1?;Küsimus %1?\r\n").arg(q);
        for (int a = 0; a < 4; ++a) {
            text += QStringLiteral("Antwort %1;Answer %1;Vastus %1").arg(a);
            if (a < 2)
                text += QStringLiteral(";Weil %1;Because %1;Sest %1").arg(a);
            text += QStringLiteral("\r\n");
        }
    }
    return text;
}

void exec(sqlite3 *db, const char *sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The same rows an import writes, inserted with prepared statements in one transaction.
void insertFloor(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt *category, *categoryText, *question, *questionText, *answer, *answerText, *link;
    sqlite3_prepare_v2(db, "INSERT INTO category(category_id) VALUES(?)", -1, &category, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO category_lang VALUES(?,?,?)", -1, &categoryText, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO question VALUES(?,?)", -1, &question, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO question_lang VALUES(?,?,?)", -1, &questionText, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO answer VALUES(?)", -1, &answer, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO answer_lang VALUES(?,?,?,?)", -1, &answerText, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO question_answer VALUES(?,?,?)", -1, &link, nullptr);
    auto step = [](sqlite3_stmt *statement) {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    };
    auto text = [](sqlite3_stmt *statement, int column, const QByteArray &value) {
        sqlite3_bind_text(statement, column, value.constData(), value.size(), SQLITE_TRANSIENT);
    };
    for (int c = 1; c <= categoryCount; ++c) {
        sqlite3_bind_int(category, 1, c);
        step(category);
        for (int lang = 1; lang <= 3; ++lang) {
            sqlite3_bind_int(categoryText, 1, c);
            sqlite3_bind_int(categoryText, 2, lang);
            text(categoryText, 3, QByteArray("Category ") + QByteArray::number(c));
            step(categoryText);
        }
    }
    int answerId = 0;
    for (int q = 1; q <= questionCount; ++q) {
        sqlite3_bind_int(question, 1, q);
        sqlite3_bind_int(question, 2, (q - 1) % categoryCount + 1);
        step(question);
        for (int lang = 1; lang <= 3; ++lang) {
            sqlite3_bind_int(questionText, 1, q);
            sqlite3_bind_int(questionText, 2, lang);
            text(questionText, 3, QByteArray("Question ") + QByteArray::number(q));
            step(questionText);
        }
        for (int a = 0; a < 4; ++a) {
            sqlite3_bind_int(answer, 1, ++answerId);
            step(answer);
            for (int lang = 1; lang <= 3; ++lang) {
                sqlite3_bind_int(answerText, 1, answerId);
                sqlite3_bind_int(answerText, 2, lang);
                text(answerText, 3, QByteArray("Answer ") + QByteArray::number(a));
                text(answerText, 4, a < 2 ? QByteArray("Because") : QByteArray(""));
                step(answerText);
            }
            sqlite3_bind_int(link, 1, answerId);
            sqlite3_bind_int(link, 2, q);
            text(link, 3, a < 2 ? "true" : "false");
            step(link);
        }
    }
    for (sqlite3_stmt *statement : {category, categoryText, question, questionText, answer, answerText, link})
        sqlite3_finalize(statement);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

// Every row of the bank tables read once, as an export has to.
qint64 readFloor(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    qint64 bytes = 0;
    for (const char *sql : {"SELECT * FROM category_lang", "SELECT * FROM question", "SELECT * FROM question_lang",
                            "SELECT * FROM question_answer", "SELECT * FROM answer_lang"}) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                bytes += sqlite3_column_bytes(statement, column);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initQuizResources();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QTextStream out(stdout);

    QFile csv(QStringLiteral("questions.csv"));
    csv.open(QIODevice::WriteOnly);
    csv.write(csvText().toUtf8());
    csv.close();

    auto freshDatabase = [] {
        QFile::remove(DatabaseLumoraApp::fileName);
        provisionDatabaseFile();
    };
    const double importFloor = bestOfMs(3, freshDatabase, [] { insertFloor(DatabaseLumoraApp::fileName); });
    const double importMs = bestOfMs(3, freshDatabase, [] {
        DatabaseLumoraApp database;
        const QuizCsvReader::Result read = QuizCsvReader::read({QStringLiteral("questions.csv")});
        importQuestions(database, QuizCsvReader::split(read.lines));
    });

    qint64 checksum = 0;
    const double exportFloor = bestOfMs(3, [] {}, [&] { checksum += readFloor(DatabaseLumoraApp::fileName); });
    const double exportMs = bestOfMs(3, [] {}, [] {
        DatabaseLumoraApp database;
        QuizCsvWriter::write(QStringLiteral("export.csv"), QuizCsvWriter::text(database));
    });

    out << "quiz CSV, " << questionCount << " questions (best of 3, floor = sqlite3 C API in the same run)\n";
    out << QStringLiteral("  import: %1 ms, floor %2 ms, ratio %3\n")
               .arg(importMs, 0, 'f', 1)
               .arg(importFloor, 0, 'f', 1)
               .arg(importMs / importFloor, 0, 'f', 2);
    out << QStringLiteral("  export: %1 ms, floor %2 ms, ratio %3\n")
               .arg(exportMs, 0, 'f', 1)
               .arg(exportFloor, 0, 'f', 1)
               .arg(exportMs / exportFloor, 0, 'f', 2);
    out << "  (rows read by the floor: " << checksum << " bytes)\n";
    return 0;
}
