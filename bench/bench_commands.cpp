// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of both programs, run as a user runs them, against bench_floor doing the same work
// with the sqlite3 C API (see there), on a bank of 10,000 questions ("--large": 100,000, "--huge":
// 1,000,000; "--small" a dozen, to check the comparisons, with "--keep" to look at the files):
// - lumoraquiz --import-csv and --export-csv;
// - quillstone --import quizapp and --export-csv (which opens and reads the whole bank first).
// Each side is a process of its own; the sides alternate, round after round, and the best time counts.
// Memory is each process's peak over an empty process of its kind: the same program doing the same
// command on an empty bank, and bench_floor doing nothing. After the rounds the banks written are
// compared row by row and the files byte by byte.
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
    Figure ms;
    Figure peakKiB;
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
        side.ms.add(run.ms);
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

QString memoryLine(const QString &name, const Side &program, const Side &programEmpty, const Side &floor,
                   const Side &floorEmpty)
{
    return ratioLine(name + QStringLiteral(", peak memory over an empty process"),
                     (program.peakKiB.best - programEmpty.peakKiB.best) / 1024,
                     (floor.peakKiB.best - floorEmpty.peakKiB.best) / 1024, QStringLiteral("MiB"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initQuizResources();
    const SampleBank::Size size = SampleBank::sizeFrom(app.arguments());
    const int rounds = size.questions() > 200000 ? 2 : 3;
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
    // Both programs refuse a CSV file beyond their limit by name: such a bank is timed on its exports.
    const bool imports = csv.size() <= CsvFile::largestSize;
    bench.emptyBank(bench.path(QStringLiteral("empty/databaseLumoraApp")));

    const QString quiz = program("lumoraquiz");
    const QString editor = program("quillstone");
    const QString floor = program("bench_floor");
    const QString csvPath = csv.fileName();
    Side quizImport, quizImportFloor, quizExport, quizExportFloor, editorImport, editorImportFloor,
        editorExport, editorExportFloor, quizEmpty, editorEmpty, floorEmpty;
    for (int round = 0; round < rounds; ++round) {
        bench.run(floorEmpty, floor, {QStringLiteral("nothing")});
        bench.run(quizEmpty, quiz, {QStringLiteral("--export-csv"), bench.path(QStringLiteral("empty.csv"))},
                  bench.path(QStringLiteral("empty")));
        bench.run(editorEmpty, editor,
                  {QStringLiteral("--export-csv"), bench.path(QStringLiteral("empty-editor.csv")),
                   bench.path(QStringLiteral("empty.sqlite"))});

        if (imports) {
            bench.emptyBank(bench.path(QStringLiteral("quiz/databaseLumoraApp")));
            bench.run(quizImport, quiz, {QStringLiteral("--import-csv"), csvPath}, quizDir);
            QFile::remove(bench.path(QStringLiteral("quiz-import.sqlite")));
            QFile::rename(bench.path(QStringLiteral("quiz/databaseLumoraApp")),
                          bench.path(QStringLiteral("quiz-import.sqlite")));
            bench.emptyBank(bench.path(QStringLiteral("floor-import.sqlite")));
            bench.run(
                quizImportFloor, floor,
                {QStringLiteral("quiz-import"), csvPath, bench.path(QStringLiteral("floor-import.sqlite"))});
        }

        QFile::copy(bench.path(QStringLiteral("bank.sqlite")),
                    bench.path(QStringLiteral("quiz/databaseLumoraApp")));
        bench.run(quizExportFloor, floor,
                  {QStringLiteral("quiz-export"), bench.path(QStringLiteral("bank.sqlite")),
                   bench.path(QStringLiteral("floor-quiz.csv"))});
        bench.run(quizExport, quiz, {QStringLiteral("--export-csv"), bench.path(QStringLiteral("quiz.csv"))},
                  quizDir);

        if (imports) {
            bench.emptyBank(bench.path(QStringLiteral("editor-import.sqlite")));
            bench.run(editorImport, editor,
                      {QStringLiteral("--import"), QStringLiteral("quizapp"), csvPath,
                       QStringLiteral("--langs"), QStringLiteral("1,2,3"),
                       bench.path(QStringLiteral("editor-import.sqlite"))});
            bench.emptyBank(bench.path(QStringLiteral("floor-editor-import.sqlite")));
            bench.run(editorImportFloor, floor,
                      {QStringLiteral("editor-import-quizapp"), csvPath,
                       bench.path(QStringLiteral("floor-editor-import.sqlite"))});
        }

        bench.run(editorExportFloor, floor,
                  {QStringLiteral("editor-export"), bench.path(QStringLiteral("bank.sqlite")),
                   bench.path(QStringLiteral("floor-editor.csv"))});
        bench.run(editorExport, editor,
                  {QStringLiteral("--export-csv"), bench.path(QStringLiteral("editor.csv")),
                   bench.path(QStringLiteral("bank.sqlite"))});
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
        << " MiB (best of " << rounds << " rounds, sides alternated; floor = bench_floor)\n";
    if (imports) {
        out << ratioLine(QStringLiteral("lumoraquiz --import-csv"), quizImport.ms.best,
                         quizImportFloor.ms.best);
        out << memoryLine(QStringLiteral("lumoraquiz --import-csv"), quizImport, quizEmpty, quizImportFloor,
                          floorEmpty);
        out << "    banks written: "
            << said(compareRows(BankRows::of(bench.path(QStringLiteral("quiz-import.sqlite"))),
                                BankRows::of(bench.path(QStringLiteral("floor-import.sqlite")))))
            << '\n';
    } else {
        out << "  imports not run: both programs refuse a CSV file over " << CsvFile::largestSize / 1048576
            << " MiB\n";
    }
    out << ratioLine(QStringLiteral("lumoraquiz --export-csv"), quizExport.ms.best, quizExportFloor.ms.best);
    out << memoryLine(QStringLiteral("lumoraquiz --export-csv"), quizExport, quizEmpty, quizExportFloor,
                      floorEmpty);
    out << "    files written: "
        << said(compareFiles(bench.path(QStringLiteral("quiz.csv")),
                             bench.path(QStringLiteral("floor-quiz.csv"))))
        << '\n';
    if (imports) {
        out << ratioLine(QStringLiteral("quillstone --import quizapp"), editorImport.ms.best,
                         editorImportFloor.ms.best);
        out << memoryLine(QStringLiteral("quillstone --import quizapp"), editorImport, editorEmpty,
                          editorImportFloor, floorEmpty);
        out << "    banks written: "
            << said(compareRows(BankRows::of(bench.path(QStringLiteral("editor-import.sqlite"))),
                                BankRows::of(bench.path(QStringLiteral("floor-editor-import.sqlite")))))
            << '\n';
    }
    out << ratioLine(QStringLiteral("quillstone --export-csv (open, read, export)"), editorExport.ms.best,
                     editorExportFloor.ms.best);
    out << memoryLine(QStringLiteral("quillstone --export-csv"), editorExport, editorEmpty, editorExportFloor,
                      floorEmpty);
    out << "    files written: "
        << said(compareFiles(bench.path(QStringLiteral("editor.csv")),
                             bench.path(QStringLiteral("floor-editor.csv"))))
        << '\n';
    out << QStringLiteral("  empty processes: lumoraquiz %1 MiB, quillstone %2 MiB, bench_floor %3 MiB\n")
               .arg(quizEmpty.peakKiB.best / 1024, 0, 'f', 1)
               .arg(editorEmpty.peakKiB.best / 1024, 0, 'f', 1)
               .arg(floorEmpty.peakKiB.best / 1024, 0, 'f', 1);
    if (!dir.autoRemove())
        out << "  files kept in " << dir.path() << '\n';
    return allEqual ? 0 : 1;
}
