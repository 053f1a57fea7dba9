// The editor's model on a bank of 1,000 categories x 10 questions x 4 answers in 3 languages: open and
// load, save of the whole bank as new into an empty file, and the CSV export, each against the sqlite3 C
// API doing the same reading or writing in the same run; then the peak memory.
#include "bench/benchclock.h"
#include "bench/sqlitefloor.h"
#include "editor/model/bankcsvexport.h"
#include "editor/model/banksaver.h"
#include "editor/model/modell.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

constexpr int categoryCount = 1000;
constexpr int questionsPerCategory = 10;
constexpr int answersPerQuestion = 4;
constexpr int languageCount = 3;

// The whole bank inserted with prepared statements in one transaction: the floor of a save, and the
// way the benchmark's bank is made.
void insertBank(const QString &path)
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
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Every row of the seven bank tables read once: the floor of a load and of an export.
qint64 readBank(const QString &path)
{
    return readEveryRow(path, {"lang", "category", "category_lang", "question", "question_lang",
                               "question_answer", "answer_lang"});
}

// The same rows read through Qt's SQLite driver, every value as text: what any QtSql reader pays.
qint64 readBankThroughQt(const QSqlDatabase &db)
{
    qint64 characters = 0;
    for (const char *table : {"lang", "category", "category_lang", "question", "question_lang",
                              "question_answer", "answer_lang"}) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        const int columns = query.record().count();
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                characters += query.value(column).toString().size();
        }
    }
    return characters;
}

long peakMemoryKiB()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}

QString ratioLine(const QString &name, double ms, double floorMs)
{
    return QStringLiteral("  %1: %2 ms, floor %3 ms, ratio %4\n")
        .arg(name)
        .arg(ms, 0, 'f', 1)
        .arg(floorMs, 0, 'f', 1)
        .arg(ms / floorMs, 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream out(stdout);
    const QString bankPath = dir.filePath(QStringLiteral("bank.sqlite"));
    const QString emptyPath = dir.filePath(QStringLiteral("empty.sqlite"));
    int emptyFiles = 0;
    Modell model;

    // An empty editor-made file for every floor and save run.
    auto newEmptyFile = [&] {
        QFile::remove(emptyPath);
        model.openDatabase(emptyPath);
        model.closeDatabase();
        ++emptyFiles;
    };
    newEmptyFile();
    QFile::copy(emptyPath, bankPath);
    insertBank(bankPath);

    const double saveFloor = bestOfMs(3, newEmptyFile, [&] { insertBank(emptyPath); });
    qint64 checksum = 0;
    const double readFloor = bestOfMs(
        3, [] {}, [&] { checksum += readBank(bankPath); });
    const double loadMs = bestOfMs(
        3, [] {}, [&] { model.openDatabase(bankPath); });
    const UserDataBase loaded = *model.getUserDataBase();
    const double qtReadFloor = bestOfMs(
        3, [] {}, [&] { checksum += readBankThroughQt(QSqlDatabase::database()); });

    UserDataBase asNew;
    const double saveMs = bestOfMs(
        3,
        [&] {
            newEmptyFile();
            model.openDatabase(emptyPath);
            asNew = *model.getUserDataBase();
            asNew.categories = loaded.categories;
            markAllNew(asNew.categories);
        },
        [&] { BankSaver(QSqlDatabase::database()).save(asNew); });
    const double saveAndReloadMs = bestOfMs(
        3,
        [&] {
            newEmptyFile();
            model.openDatabase(emptyPath);
            model.getUserDataBase()->categories = loaded.categories;
            markAllNew(model.getUserDataBase()->categories);
        },
        [&] { model.saveChangesToDataBase(); });

    model.openDatabase(bankPath);
    const QString csvPath = dir.filePath(QStringLiteral("bank.csv"));
    const double exportMs = bestOfMs(
        3, [] {}, [&] { model.exportDataBaseAsCSV(csvPath); });

    out << "editor model, " << categoryCount << " categories x " << questionsPerCategory << " questions x "
        << answersPerQuestion << " answers in " << languageCount
        << " languages (best of 3, floors = sqlite3 C API in the same run)\n";
    out << ratioLine(QStringLiteral("open + load"), loadMs, readFloor);
    out << ratioLine(QStringLiteral("open + load against reading every row through QtSql"), loadMs,
                     qtReadFloor);
    out << ratioLine(QStringLiteral("save as new (writes)"), saveMs, saveFloor);
    out << ratioLine(QStringLiteral("save as new + reload"), saveAndReloadMs, saveFloor + readFloor);
    out << ratioLine(QStringLiteral("CSV export"), exportMs, readFloor);
    out << QStringLiteral("  peak memory: %1 MiB (bank file %2 MiB, CSV %3 MiB)\n")
               .arg(peakMemoryKiB() / 1024.0, 0, 'f', 1)
               .arg(QFileInfo(bankPath).size() / 1048576.0, 0, 'f', 1)
               .arg(QFileInfo(csvPath).size() / 1048576.0, 0, 'f', 1);
    out << "  (floor read " << checksum << " bytes; " << emptyFiles << " empty files made)\n";
    return 0;
}
