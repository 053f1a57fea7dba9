// The quiz application's CSV import (as --import-csv runs it) and export on a bank of 100,000 questions in
// 200 categories, each run in a process of its own so that its peak memory is its own. The floors, in
// the same run and alternating with them:
// - import: the file read whole into memory and the same rows inserted with the sqlite3 C API in one
//   transaction;
// - export: every row of the bank tables read with the sqlite3 C API and its texts written to a file;
//   and the same done through QtSql (QSqlQuery::value for each column), what any QtSql program pays.
// Usage: bench_quizcsv [questions]
#include "bench/benchclock.h"
#include "bench/peakmemory.h"
#include "bench/qtsqlfloor.h"
#include "bench/quizbank.h"
#include "bench/sqlitefloor.h"
#include "common/core/sqliteconnection.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizcsvwriter.h"
#include "quiz/core/quizresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// The generated CSV and the import floor's bank both use this count, so the two import sides write
// the same number of categories.
constexpr int categoryCount = 200;
// Plain file names: a child resolves them against its working directory, the parent through
// dir.filePath, and both reach the same temporary folder.
const QString csvName = QStringLiteral("questions.csv");
const QString exportedBank = QStringLiteral("exported.sqlite");

// Every row of the bank tables, its columns separated by ";", written to a file; returns the bytes written.
qint64 writeEveryRow(const QString &bankPath, const QString &csvPath)
{
    sqlite3 *db = nullptr;
    sqlite3_open(bankPath.toUtf8().constData(), &db);
    QFile out(csvPath);
    out.open(QIODevice::WriteOnly);
    QByteArray line;
    for (const char *table :
         {"category_lang", "question", "question_lang", "question_answer", "answer_lang"}) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, (QByteArray("SELECT * FROM ") + table).constData(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Shrinking to zero keeps the buffer's capacity, so later rows reuse it instead of
            // allocating again.
            line.resize(0);
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // SQLite turns numbers into text here. A NULL column gives a null pointer, which
                // appends nothing, so its separator still follows and the row keeps its column
                // count.
                line += reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
                line += ';';
            }
            line += "\r\n";
            out.write(line);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return out.size();
}

// writeEveryRow through QtSql.
qint64 writeEveryRowThroughQt(const QString &bankPath, const QString &csvPath)
{
    const SqliteConnection::Scoped connection(bankPath);
    QFile out(csvPath);
    out.open(QIODevice::WriteOnly);
    QTextStream stream(&out);
    QString line;
    for (const char *table :
         {"category_lang", "question", "question_lang", "question_answer", "answer_lang"}) {
        readTextsThroughQt(connection.database(), QStringLiteral("SELECT * FROM ") + QLatin1String(table),
                           [&](const QString &value, int column, int columns) {
                               line += value + QLatin1Char(';');
                               // The callback gets one value at a time, so the row's end is found
                               // by counting: with three columns, the line is written when column
                               // is 2. The line lives outside the callback to survive between
                               // calls.
                               if (column + 1 == columns) {
                                   line += QLatin1String("\r\n");
                                   stream << line;
                                   line.resize(0);
                               }
                           });
    }
    // The stream holds text back in a buffer of its own; without the flush, the size below would
    // miss the tail.
    stream.flush();
    return out.size();
}

// One side of a pair, run inside a child process in the benchmark's folder; prints "ms peakKiB".
int runSide(const QString &side, int questions)
{
    // Matches both import and importFloor. Each starts from a newly provisioned bank, because the
    // run before left its rows under the same name.
    if (side.startsWith(QLatin1String("import"))) {
        QFile::remove(DatabaseLumoraApp::fileName);
        provisionDatabaseFile();
    } else if (side == QLatin1String("export")) {
        // The application's export opens its bank under this fixed name, so the exported bank is
        // copied there. QFile::copy does not overwrite, hence the removal first. The export floors
        // read exportedBank directly.
        QFile::remove(DatabaseLumoraApp::fileName);
        QFile::copy(exportedBank, DatabaseLumoraApp::fileName);
    }
    // Started only now, so that provisioning or copying the bank stays out of the time.
    QElapsedTimer timer;
    timer.start();
    if (side == QLatin1String("import")) {
        const QuizCsvReader::Result read = QuizCsvReader::read({csvName});
        DatabaseLumoraApp database;
        if (!read.accepted() || !importQuestions(database, read.questions).isEmpty())
            return 1;
    } else if (side == QLatin1String("importFloor")) {
        QFile csv(csvName);
        csv.open(QIODevice::ReadOnly);
        // The floor does not parse these bytes: its rows are generated from the question count.
        // The array stays alive through the insert, so the file's size counts towards the peak
        // memory.
        const QByteArray bytes = csv.readAll();
        QuizBank::insertBank(DatabaseLumoraApp::fileName, questions, categoryCount);
        if (bytes.isEmpty())
            return 1;
    } else if (side == QLatin1String("export")) {
        DatabaseLumoraApp database;
        if (!QuizCsvWriter::exportAll(QStringLiteral("export.csv"), database).isEmpty())
            return 1;
    } else if (side == QLatin1String("exportFloorQt")) {
        if (writeEveryRowThroughQt(exportedBank, QStringLiteral("floor.csv")) == 0)
            return 1;
    } else if (writeEveryRow(exportedBank, QStringLiteral("floor.csv")) == 0) {
        return 1;
    }
    QTextStream(stdout) << timer.nsecsElapsed() / 1e6 << ' ' << peakMemoryKiB() << Qt::endl;
    return 0;
}

struct Measured
{
    // Both start far above a real figure, so the first run replaces them. They are minimised
    // separately, so the best time and the lowest peak may come from different rounds.
    double ms = 1e300;
    double peakMiB = 1e300;
};

void runChild(const QString &side, int questions, const QString &folder, Measured &best)
{
    QProcess child;
    child.setWorkingDirectory(folder);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--side"), side, QString::number(questions)});
    // No time limit: the default of 30 seconds could end the wait before a large bank is done.
    child.waitForFinished(-1);
    // An output of "1234.5 51200" gives two parts, kept as 1234.5 ms and 51200 / 1024 = 50 MiB. A
    // side that fails prints no figures, which leaves one empty part and is caught below.
    const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (child.exitCode() != 0 || figures.size() != 2) {
        QTextStream(stderr) << side << " failed: " << child.readAllStandardError() << Qt::endl;
        std::exit(1);
    }
    best.ms = std::min(best.ms, figures.at(0).toDouble());
    best.peakMiB = std::min(best.peakMiB, figures.at(1).toDouble() / 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initQuizResources();
    const QStringList arguments = app.arguments();
    // The program starts itself again for each measurement; four arguments, counting the program's
    // name, mark such a child.
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--side"))
        return runSide(arguments.at(2), arguments.at(3).toInt());
    const int questions = arguments.size() > 1 ? arguments.at(1).toInt() : 100000;

    QTemporaryDir dir;
    QFile csv(dir.filePath(csvName));
    csv.open(QIODevice::WriteOnly);
    csv.write(QuizBank::quizCsv(questions, categoryCount));
    // Closed before the first child starts, so that the whole file is on disk when it is read.
    csv.close();

    constexpr int rounds = 3;
    Measured import, importFloor, exportSide, exportFloor, exportFloorQt;
    for (int round = 0; round < rounds; ++round) {
        runChild(QStringLiteral("importFloor"), questions, dir.path(), importFloor);
        // The import has to come after its floor: the bank it leaves in the last round is the one
        // copied below for the exports.
        runChild(QStringLiteral("import"), questions, dir.path(), import);
    }
    QFile::copy(dir.filePath(DatabaseLumoraApp::fileName), dir.filePath(exportedBank));
    for (int round = 0; round < rounds; ++round) {
        runChild(QStringLiteral("exportFloor"), questions, dir.path(), exportFloor);
        runChild(QStringLiteral("export"), questions, dir.path(), exportSide);
        runChild(QStringLiteral("exportFloorQt"), questions, dir.path(), exportFloorQt);
    }

    QTextStream out(stdout);
    out << "quiz CSV, " << questions << " questions in " << categoryCount << " categories, file "
        << QString::number(csv.size() / 1048576.0, 'f', 1) << " MiB (best of " << rounds
        << ", each side in its own process, alternating with its floor)\n";
    out << ratioLine(QStringLiteral("import"), import.ms, importFloor.ms);
    out << ratioLine(QStringLiteral("export"), exportSide.ms, exportFloor.ms);
    // The same export figure as in the line above, set against the other floor.
    out << ratioLine(QStringLiteral("export against the QtSql floor"), exportSide.ms, exportFloorQt.ms);
    out << QStringLiteral("  import peak memory: %1 MiB, floor %2 MiB, ratio %3\n")
               .arg(import.peakMiB, 0, 'f', 1)
               .arg(importFloor.peakMiB, 0, 'f', 1)
               .arg(import.peakMiB / importFloor.peakMiB, 0, 'f', 2);
    return 0;
}
