// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the quiz's results: quillstone --statistics as a process against bench_statisticsfloor
// (the same aggregates and CSV through the sqlite3 C API), and the editor's Statistics window opened
// offscreen on the same bank. 10,000 questions with 100,000 results ("--large": 100,000 with
// 1,000,000; "--small" a dozen with 120, to check the comparison). The results are made with the C API
// before any clock runs: 30 learners, every fifth a time-up, every third of the rest wrong, one answer
// ticked where one was. The sides alternate; each figure is the median of the rounds with the lowest and
// highest beside it; the CSV of both sides is compared byte by byte, and the window's rows counted.
#include "bench/sqlitefloor.h"
#include "bench/support/bankrows.h"
#include "bench/support/figures.h"
#include "bench/support/process.h"
#include "bench/support/samplebank.h"
#include "common/core/responsetables.h"
#include "editor/ui/statisticswindow.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizresources.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Times one statistics task done by two programs, and checks that they agree. main builds a bank,
// keeps a copy without results, and lets insertResults fill the other with a fixed pattern of
// results. Each round then runs both programs on both banks and opens the window in this process.
// The runs on the copy give each program's base memory, which is subtracted from its peak before
// the two are compared. The exit code depends on equal output, not on speed.
QString program(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

// The results, written through the C API into the bank of the size given.
bool insertResults(const QString &path, SampleBank::Size size, int results, QString &failure)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // One transaction holds all the rows, which spares a disk sync per insert. From here on
    // written carries the state: after the first failure the remaining steps are skipped.
    bool written = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const QString &statement : ResponseTables::create(SqlDialect(SqlDialect::Engine::SQLite)))
        written = written &&
                  sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    {
        // The sample bank's questions in the order made, each with its answers, the right one first.
        QVector<qint64> questionIds;
        QVector<qint64> answerIds;
        {
            // The comparison is 0 for the right answer and 1 for a wrong one, so the right one
            // sorts first within its question. The indexing by fours further down depends on this
            // order.
            SqliteStatement rows(db, "SELECT question_id, answer_id FROM question_answer "
                                     "ORDER BY question_id, is_True = 'false', answer_id");
            while (rows.next()) {
                // Rows of one question are adjacent, so comparing with the last id is enough to
                // list each question once.
                if (questionIds.isEmpty() || questionIds.last() != rows.integer(0))
                    questionIds.append(rows.integer(0));
                answerIds.append(rows.integer(1));
            }
        }
        // Entry q - 1 belongs to question q, in step with questionIds. This holds as long as ids
        // rise in the order the sample questions were made.
        QVector<QByteArray> prints;
        for (int q = 1; q <= size.questions(); ++q)
            prints.append(ResponseTables::fingerprint(
                              QString::fromUtf8(SampleBank::text(SampleBank::Text::Question, q, 2)))
                              .toUtf8());
        // The fixed 2 is the same number that was passed to SampleBank::text for the fingerprints.
        // It takes no parameter number, so bind(7) and bind(8) fill the eighth and ninth columns.
        SqliteStatement response(db, "INSERT INTO response VALUES (?, ?, ?, ?, ?, ?, 2, ?, ?)");
        SqliteStatement ticked(db, "INSERT INTO response_answer VALUES (?, ?, ?)");
        for (int r = 0; written && r < results; ++r) {
            // Steps through the questions in a scattered but repeatable order. With 10,000
            // questions, r = 1 gives 7920 and r = 2 gives 5839, and each question is met once in
            // every 10,000 results. The product needs 64 bits: a million results take it past 7
            // billion.
            const int question = 1 + int((qint64(r) * 7919) % size.questions());
            const bool timeUp = r % 5 == 0;
            // Time-ups take precedence: r = 3 is wrong, but r = 15 is a time-up. Of every 15
            // results in a row, 3 are time-ups, 4 wrong and 8 right.
            const bool wrong = !timeUp && r % 3 == 0;
            const int learner = r % 30;
            // Response ids start at 1. The day runs from 01 to 28, which keeps the date valid, and
            // the seconds from 1 to 25. Learners with an even number get a name, the others an
            // empty one.
            written = response.bind(1, qint64(r + 1))
                          .bind(2, questionIds.at(question - 1))
                          .bind(3, prints.at(question - 1))
                          .bind(4, QStringLiteral("2026-12-%1T10:00:00Z")
                                       .arg(1 + r % 28, 2, 10, QLatin1Char('0'))
                                       .toUtf8())
                          .bind(5, QByteArray(timeUp  ? "time up"
                                              : wrong ? "wrong"
                                                      : "right"))
                          .bind(6, 1 + r % 25)
                          .bind(7, QStringLiteral("learner-%1").arg(learner).toUtf8())
                          .bind(8, learner % 2 == 0 ? QStringLiteral("Mari %1").arg(learner).toUtf8()
                                                    : QByteArray(""))
                          .step();
            // A time-up has no ticked answer, so it gets no row in response_answer.
            if (!timeUp) {
                // Each question owns four consecutive entries, the right answer first: question 3
                // starts at index 8. A question with more or fewer answers would shift all those
                // after it.
                const qint64 answer = answerIds.at((question - 1) * 4 + (wrong ? 1 + r % 3 : 0));
                // Uses the same r + 1 as the response above, which ties the tick to its result.
                written = written && ticked.bind(1, qint64(r + 1))
                                         .bind(2, answer)
                                         .bind(3, QByteArray(wrong ? "false" : "true"))
                                         .step();
            }
        }
    }
    // The running totals, as the quiz keeps them beside its results.
    written =
        written &&
        sqlite3_exec(db,
                     "INSERT INTO response_total SELECT question_id, lang_id, question_print, COUNT(*), "
                     "SUM(outcome = 'right'), SUM(seconds), SUM(outcome = 'time up') FROM response "
                     "GROUP BY question_id, lang_id, question_print; "
                     "INSERT INTO response_pick SELECT r.question_id, r.lang_id, r.question_print, "
                     "ra.answer_id, COUNT(*) FROM response r JOIN response_answer ra ON ra.response_id = "
                     "r.response_id WHERE ra.is_True = 'false' GROUP BY r.question_id, r.lang_id, "
                     "r.question_print, ra.answer_id",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    // Reached only if every step before it succeeded. Otherwise the transaction stays open, and
    // closing the connection rolls it back.
    written = written && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The message belongs to the connection, so it is copied before the close.
    if (!written)
        failure = QString::fromUtf8(sqlite3_errmsg(db));
    // SQLite refuses to close a connection that still has unfinalized statements; the prepared
    // ones above are confined to inner blocks that have ended by now.
    sqlite3_close(db);
    return written;
}

// The measurements of one program on one bank, one value per run in each series. Four are kept:
// each program with the results and without them.
struct Side
{
    Series wallMs, cpuMs, peakKiB;
};

} // namespace

int main(int argc, char *argv[])
{
    // A full QApplication, not just a core one, because the statistics window is created in this
    // process.
    QApplication app(argc, argv);
    initQuizResources();
    const SampleBank::Size size = SampleBank::sizeFrom(app.arguments());
    // Ten results per question, whatever the size of the bank.
    const int results = size.questions() * 10;
    // Fewer rounds for the large bank, where each takes longer. Both counts are odd, so the median
    // is a measured value.
    const int rounds = size.questions() > 50000 ? 3 : 5;
    QTemporaryDir dir;
    // With --keep the directory stays after the run, so the banks and the CSV can be looked at.
    dir.setAutoRemove(!app.arguments().contains(QStringLiteral("--keep")));
    QDir::setCurrent(dir.path());
    provisionDatabaseFile();
    const QString bank = dir.filePath(QStringLiteral("bank.sqlite"));
    // Provisioning leaves the file in the working directory under this fixed name, hence the
    // change of directory before it.
    QFile::rename(QStringLiteral("databaseLumoraApp"), bank);
    // The owner needs write permission, as the questions and results are still to be inserted.
    QFile::setPermissions(bank, QFile::ReadOwner | QFile::WriteOwner);
    // Copied before the inserts below, which is what keeps this bank free of results.
    QFile::copy(bank, dir.filePath(QStringLiteral("empty.sqlite")));
    QString failure;
    // The order matters: the results refer to question and answer ids that insertBank has to
    // create first.
    if (!SampleBank::insertBank(bank, size, failure) || !insertResults(bank, size, results, failure)) {
        QTextStream(stderr) << failure << Qt::endl;
        return 1;
    }

    const QString editor = program("quillstone");
    const QString floor = program("bench_statisticsfloor");
    const QString floorOut = dir.filePath(QStringLiteral("floor.csv"));
    Side cli, cliFloor, editorEmpty, floorEmpty;
    Series windowMs;
    QByteArray printed;
    int windowRows = 0;
    // Runs one program, adds its figures to the side given and returns what it printed. A non-zero
    // exit code ends the whole bench, so no series is left with a round missing.
    const auto run = [&](Side &side, const QString &command, const QStringList &arguments) {
        const ProcessRun ran = runProcess(command, arguments, dir.path());
        if (ran.exitCode != 0) {
            QTextStream(stderr) << command << " failed:\n" << ran.output << Qt::endl;
            std::exit(1);
        }
        side.wallMs.add(ran.ms);
        side.cpuMs.add(ran.cpuMs);
        side.peakKiB.add(double(ran.peakKiB));
        return ran.output;
    };
    for (int round = 0; round < rounds; ++round) {
        // Floor first in rounds 0, 2 and 4, the editor first in rounds 1 and 3, so neither always
        // runs on what the other left in the file cache.
        const bool floorFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            // True on turn 0 when the floor goes first and on turn 1 when it goes second, so each
            // side runs exactly once per round.
            if ((turn == 0) == floorFirst) {
                // Each side's empty process reads a bank without results.
                run(floorEmpty, floor,
                    {dir.filePath(QStringLiteral("empty.sqlite")),
                     dir.filePath(QStringLiteral("empty.csv"))});
                // The floor writes its CSV to a file, while the editor prints it; the comparison
                // after the rounds reads each from its own place.
                run(cliFloor, floor, {bank, floorOut});
            } else {
                run(editorEmpty, editor,
                    {QStringLiteral("--statistics"), dir.filePath(QStringLiteral("empty.sqlite"))});
                // Overwritten each round, so the last round's output is the one compared.
                printed = run(cli, editor, {QStringLiteral("--statistics"), bank});
            }
        }
        // The window: from asking for it to the table filled, as the Bank menu opens it.
        QElapsedTimer clock;
        // Started before the window is constructed, so the constructor's work counts too.
        clock.start();
        {
            StatisticsWindow window(bank, 1, runHere);
            window.show();
            QCoreApplication::processEvents();
            // Taken before the rows are counted and the window is destroyed, so neither is part of
            // the figure.
            windowMs.add(double(clock.nsecsElapsed()) / 1e6);
            windowRows = window.findChild<QTableView *>()->model()->rowCount();
        }
    }

    QFile written(floorOut);
    written.open(QIODevice::ReadOnly);
    const QByteArray floorBytes = written.readAll();
    // The CSV has one line more than the window has rows: 13 line ends go with 12 rows. A window
    // with a missing row fails the check even when both CSVs agree.
    const bool equal = printed == floorBytes && windowRows == printed.count('\n') - 1;
    // Takes the median peak of the same program's runs on the empty bank off each peak, and turns
    // KiB into MiB: 61,440 against 40,960 gives 20. What remains is the memory the results cost,
    // without that of the program and its libraries.
    const auto memory = [](const Side &side, const Side &empty) {
        Series mib;
        for (double peak : side.peakKiB.values)
            mib.add((peak - empty.peakKiB.median()) / 1024);
        return mib;
    };
    QTextStream out(stdout);
    out << "statistics of the results, " << size.describe() << ", " << QString::number(results)
        << " results; median "
        << "(lowest-highest) of " << rounds << " rounds, sides alternated; floor = bench_statisticsfloor\n";
    out << medianLine(QStringLiteral("quillstone --statistics, wall"), cli.wallMs, cliFloor.wallMs);
    out << medianLine(QStringLiteral("quillstone --statistics, processor"), cli.cpuMs, cliFloor.cpuMs);
    // Each side is reduced by its own empty runs, since the editor and the floor start from
    // different base sizes.
    out << medianLine(QStringLiteral("quillstone --statistics, peak memory over an empty process"),
                      memory(cli, editorEmpty), memory(cliFloor, floorEmpty), QStringLiteral("MiB"), 1);
    out << "  Statistics window, open to filled: " << windowMs.described() << " ms, " << windowRows
        << " rows\n";
    // On a mismatch both byte counts and the window's rows are printed, which shows which of the
    // two checks failed when the sizes differ.
    out << "    CSV written: "
        << (equal
                ? QStringLiteral("equal: yes (%L1 bytes, %L2 questions)").arg(printed.size()).arg(windowRows)
                : QStringLiteral("EQUAL: NO (%L1 bytes against %L2, window %L3 rows)")
                      .arg(printed.size())
                      .arg(floorBytes.size())
                      .arg(windowRows))
        << '\n';
    return equal ? 0 : 1;
}
