// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of both programs, run as a user runs them, against bench_floor doing the same work
// with the sqlite3 C API (see there), on a bank of 10,000 questions ("--large": 100,000, "--huge":
// 1,000,000; "--small" a dozen, to check the comparisons, with "--keep" to look at the files):
// - lumoraquiz --import-csv and --export-csv;
// - quillstone --import quizapp and --export-csv (which opens and reads the whole bank first).
// Each side is a process of its own; the sides run in pairs, which of them first changing from round to
// round, and each figure is the median of the rounds with the lowest and highest, wall and processor time
// apart. Memory is each process's peak over an empty process of its kind (medians): the same program,
// and bench_floor, exporting the empty bank. After the rounds the banks
// written are compared row by row and the files byte by byte.
#include "bench/support/bankrows.h"
#include "bench/support/figures.h"
#include "bench/support/process.h"
#include "bench/support/samplebank.h"
#include "common/core/csvfile.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

namespace {

QString program(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

struct Side
{
    Series wallMs;
    Series cpuMs;
    Series peakKiB;
};

class Bench
{
public:
    explicit Bench(const QString &folder) : m_folder(folder) {}

    QString path(const QString &name) const { return QDir(m_folder).filePath(name); }

    // Runs the command, which must succeed, and adds its figures to side.
    void run(Side &side, const QString &command, const QStringList &arguments,
             const QString &folder = QString())
    {
        const ProcessRun run =
            runProcess(command, arguments, folder.isEmpty() ? m_folder : folder,
                       {QStringLiteral("XDG_CONFIG_HOME=") + path(QStringLiteral("config"))});
        if (run.exitCode != 0) {
            QTextStream(stderr) << command << ' ' << arguments.join(QLatin1Char(' ')) << " failed:\n"
                                << run.output << Qt::endl;
            std::exit(1);
        }
        side.wallMs.add(run.ms);
        side.cpuMs.add(run.cpuMs);
        side.peakKiB.add(run.peakKiB);
    }

    // A fresh copy of the empty bank.
    void emptyBank(const QString &target) const
    {
        QFile::remove(target);
        QFile::copy(path(QStringLiteral("empty.sqlite")), target);
    }

private:
    QString m_folder;
};

// Runs the two in turn, the second first where swapped.
template <class First, class Second> void inTurn(bool swapped, First first, Second second)
{
    if (swapped) {
        second();
        first();
    } else {
        first();
        second();
    }
}

QString figureLines(const QString &name, const Side &program, const Side &programEmpty, const Side &floor,
                    const Side &floorEmpty)
{
    // Each round's peak over the empty process's median.
    auto overEmpty = [](const Side &side, const Side &empty) {
        Series mib;
        for (const double kib : side.peakKiB.values)
            mib.add((kib - empty.peakKiB.median()) / 1024);
        return mib;
    };
    const Series programMiB = overEmpty(program, programEmpty);
    const Series floorMiB = overEmpty(floor, floorEmpty);
    return medianLine(name + QStringLiteral(", wall"), program.wallMs, floor.wallMs) +
           medianLine(name + QStringLiteral(", processor"), program.cpuMs, floor.cpuMs) +
           medianLine(name + QStringLiteral(", peak memory over an empty process"), programMiB, floorMiB,
                      QStringLiteral("MiB"), 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initQuizResources();
    const SampleBank::Size size = SampleBank::sizeFrom(app.arguments());
    const int rounds = size.questions() > 200000 ? 3 : 5;
    QTemporaryDir dir;
    // --keep leaves the files behind, to look into a failed check.
    dir.setAutoRemove(!app.arguments().contains(QStringLiteral("--keep")));
    Bench bench(dir.path());
    const QString quizDir = bench.path(QStringLiteral("quiz"));
    for (const char *folder : {"quiz", "config", "empty"})
        QDir(dir.path()).mkdir(QLatin1String(folder));

    // The template bank, empty, and the sample bank in a copy of it.
    QDir::setCurrent(dir.path());
    provisionDatabaseFile();
    QFile::rename(QStringLiteral("databaseLumoraApp"), bench.path(QStringLiteral("empty.sqlite")));
    QFile::setPermissions(bench.path(QStringLiteral("empty.sqlite")), QFile::ReadOwner | QFile::WriteOwner);
    bench.emptyBank(bench.path(QStringLiteral("bank.sqlite")));
    QString failure;
    if (!SampleBank::insertBank(bench.path(QStringLiteral("bank.sqlite")), size, failure)) {
        QTextStream(stderr) << failure << Qt::endl;
        return 1;
    }
    QFile csv(bench.path(QStringLiteral("questions.csv")));
    csv.open(QIODevice::WriteOnly);
    csv.write(SampleBank::quizCsv(size));
    csv.close();
    // The editor refuses a CSV file beyond its limit by name (it holds the file); the quiz reads one of
    // any size a piece at a time.
    const bool editorImports = csv.size() <= CsvFile::largestSize;
    bench.emptyBank(bench.path(QStringLiteral("empty/databaseLumoraApp")));

    const QString quiz = program("lumoraquiz");
    const QString editor = program("quillstone");
    const QString floor = program("bench_floor");
    const QString csvPath = csv.fileName();
    Side quizImport, quizImportFloor, quizExport, quizExportFloor, editorImport, editorImportFloor,
        editorExport, editorExportFloor, quizEmpty, editorEmpty, floorEmpty;
    for (int round = 0; round < rounds; ++round) {
        const bool swapped = round % 2 == 1;
        // Each side's empty process opens the empty bank, as the programs' do.
        bench.run(floorEmpty, floor,
                  {QStringLiteral("quiz-export"), bench.path(QStringLiteral("empty.sqlite")),
                   bench.path(QStringLiteral("empty-floor.csv"))});
        bench.run(quizEmpty, quiz, {QStringLiteral("--export-csv"), bench.path(QStringLiteral("empty.csv"))},
                  bench.path(QStringLiteral("empty")));
        bench.run(editorEmpty, editor,
                  {QStringLiteral("--export-csv"), bench.path(QStringLiteral("empty-editor.csv")),
                   bench.path(QStringLiteral("empty.sqlite"))});

        inTurn(
            swapped,
            [&] {
                bench.emptyBank(bench.path(QStringLiteral("quiz/databaseLumoraApp")));
                bench.run(quizImport, quiz, {QStringLiteral("--import-csv"), csvPath}, quizDir);
                QFile::remove(bench.path(QStringLiteral("quiz-import.sqlite")));
                QFile::rename(bench.path(QStringLiteral("quiz/databaseLumoraApp")),
                              bench.path(QStringLiteral("quiz-import.sqlite")));
            },
            [&] {
                bench.emptyBank(bench.path(QStringLiteral("floor-import.sqlite")));
                bench.run(quizImportFloor, floor,
                          {QStringLiteral("quiz-import"), csvPath,
                           bench.path(QStringLiteral("floor-import.sqlite"))});
            });

        QFile::copy(bench.path(QStringLiteral("bank.sqlite")),
                    bench.path(QStringLiteral("quiz/databaseLumoraApp")));
        inTurn(
            swapped,
            [&] {
                bench.run(quizExport, quiz,
                          {QStringLiteral("--export-csv"), bench.path(QStringLiteral("quiz.csv"))}, quizDir);
            },
            [&] {
                bench.run(quizExportFloor, floor,
                          {QStringLiteral("quiz-export"), bench.path(QStringLiteral("bank.sqlite")),
                           bench.path(QStringLiteral("floor-quiz.csv"))});
            });

        if (editorImports) {
            inTurn(
                swapped,
                [&] {
                    bench.emptyBank(bench.path(QStringLiteral("editor-import.sqlite")));
                    bench.run(editorImport, editor,
                              {QStringLiteral("--import"), QStringLiteral("quizapp"), csvPath,
                               QStringLiteral("--langs"), QStringLiteral("1,2,3"),
                               bench.path(QStringLiteral("editor-import.sqlite"))});
                },
                [&] {
                    bench.emptyBank(bench.path(QStringLiteral("floor-editor-import.sqlite")));
                    bench.run(editorImportFloor, floor,
                              {QStringLiteral("editor-import-quizapp"), csvPath,
                               bench.path(QStringLiteral("floor-editor-import.sqlite"))});
                });
        }

        inTurn(
            swapped,
            [&] {
                bench.run(editorExport, editor,
                          {QStringLiteral("--export-csv"), bench.path(QStringLiteral("editor.csv")),
                           bench.path(QStringLiteral("bank.sqlite"))});
            },
            [&] {
                bench.run(editorExportFloor, floor,
                          {QStringLiteral("editor-export"), bench.path(QStringLiteral("bank.sqlite")),
                           bench.path(QStringLiteral("floor-editor.csv"))});
            });
    }

    QTextStream out(stdout);
    bool allEqual = true;
    const auto said = [&allEqual](const Sameness &sameness) {
        allEqual = allEqual && sameness.equal;
        return sameness.said;
    };
    out << "command lines, " << size.describe() << "; quiz CSV file "
        << QString::number(csv.size() / 1048576.0, 'f', 1) << " MiB, bank "
        << QString::number(QFile(bench.path(QStringLiteral("bank.sqlite"))).size() / 1048576.0, 'f', 1)
        << " MiB (median (lowest-highest) of " << rounds
        << " rounds, the sides in pairs; floor = bench_floor)\n";
    out << figureLines(QStringLiteral("lumoraquiz --import-csv"), quizImport, quizEmpty, quizImportFloor,
                       floorEmpty);
    out << "    banks written: "
        << said(compareRows(BankRows::of(bench.path(QStringLiteral("quiz-import.sqlite"))),
                            BankRows::of(bench.path(QStringLiteral("floor-import.sqlite")))))
        << '\n';
    out << figureLines(QStringLiteral("lumoraquiz --export-csv"), quizExport, quizEmpty, quizExportFloor,
                       floorEmpty);
    out << "    files written: "
        << said(compareFiles(bench.path(QStringLiteral("quiz.csv")),
                             bench.path(QStringLiteral("floor-quiz.csv"))))
        << '\n';
    if (editorImports) {
        out << figureLines(QStringLiteral("quillstone --import quizapp"), editorImport, editorEmpty,
                           editorImportFloor, floorEmpty);
        out << "    banks written: "
            << said(compareRows(BankRows::of(bench.path(QStringLiteral("editor-import.sqlite"))),
                                BankRows::of(bench.path(QStringLiteral("floor-editor-import.sqlite")))))
            << '\n';
    } else {
        out << "  quillstone --import quizapp not run: it refuses a CSV file over "
            << CsvFile::largestSize / 1048576 << " MiB\n";
    }
    out << figureLines(QStringLiteral("quillstone --export-csv (open, read, export)"), editorExport,
                       editorEmpty, editorExportFloor, floorEmpty);
    out << "    files written: "
        << said(compareFiles(bench.path(QStringLiteral("editor.csv")),
                             bench.path(QStringLiteral("floor-editor.csv"))))
        << '\n';
    out << QStringLiteral("  empty processes: lumoraquiz %1 MiB, quillstone %2 MiB, bench_floor %3 MiB\n")
               .arg(quizEmpty.peakKiB.median() / 1024, 0, 'f', 1)
               .arg(editorEmpty.peakKiB.median() / 1024, 0, 'f', 1)
               .arg(floorEmpty.peakKiB.median() / 1024, 0, 'f', 1);
    if (!dir.autoRemove())
        out << "  files kept in " << dir.path() << '\n';
    return allEqual ? 0 : 1;
}
