// Import and export of 2,000 quiz CSV questions, against inserting and reading the same rows with the
// sqlite3 C API in the same run.
#include "bench/benchclock.h"
#include "bench/sqlitefloor.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizcsvwriter.h"
#include "quiz/core/quizresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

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

// The same rows an import writes, inserted with prepared statements in one transaction.
void insertFloor(const QString &path)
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
                categoryText.bind(1, c).bind(2, lang).bind(3, "Category " + QByteArray::number(c)).step();
        }
        int answerId = 0;
        for (int q = 1; q <= questionCount; ++q) {
            question.bind(1, q).bind(2, (q - 1) % categoryCount + 1).step();
            for (int lang = 1; lang <= 3; ++lang)
                questionText.bind(1, q).bind(2, lang).bind(3, "Question " + QByteArray::number(q)).step();
            for (int a = 0; a < 4; ++a) {
                answer.bind(1, ++answerId).step();
                for (int lang = 1; lang <= 3; ++lang) {
                    answerText.bind(1, answerId)
                        .bind(2, lang)
                        .bind(3, "Answer " + QByteArray::number(a))
                        .bind(4, a < 2 ? "Because" : "")
                        .step();
                }
                link.bind(1, answerId).bind(2, q).bind(3, a < 2 ? "true" : "false").step();
            }
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Every row of the bank tables read once, as an export has to.
qint64 readFloor(const QString &path)
{
    return readEveryRow(path,
                        {"category_lang", "question", "question_lang", "question_answer", "answer_lang"});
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
    const double exportFloor = bestOfMs(
        3, [] {}, [&] { checksum += readFloor(DatabaseLumoraApp::fileName); });
    const double exportMs = bestOfMs(
        3, [] {},
        [] {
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
