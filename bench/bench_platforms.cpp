// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learning platforms' files as a user makes them: quillstone --export and --import of Moodle XML
// and GIFT, run as processes, against bench_platformfloor doing the same with a streaming reader and
// writer and the sqlite3 C API (see there). 10,000 questions ("--large": 100,000; "--small" a dozen,
// to check the comparisons, with "--keep" to look at the files).
// Moodle XML carries all three languages, GIFT the first. The sides take turns, which goes first
// alternating from round to round; each figure is the median of the rounds with the lowest and highest
// beside it. Memory is a process's peak over an empty process of its kind (the editor exporting an
// empty bank; the floor doing nothing). The exported files are compared byte by byte, and each import of
// the program's export with the floor's import of the same file row by row.
#include "bench/support/bankrows.h"
#include "bench/support/figures.h"
#include "bench/support/process.h"
#include "bench/support/samplebank.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

namespace {

struct Side
{
    Series wallMs;
    Series cpuMs;
    Series peakKiB;
};

// One command of a side: its program and arguments.
struct Command
{
    QString program;
    QStringList arguments;
};

class Bench
{
public:
    explicit Bench(const QString &folder) : m_folder(folder) {}

    QString path(const QString &name) const { return QDir(m_folder).filePath(name); }

    // Runs the command, which must succeed, and adds its figures to side.
    void run(Side &side, const Command &command)
    {
        const ProcessRun run =
            runProcess(command.program, command.arguments, m_folder,
                       {QStringLiteral("XDG_CONFIG_HOME=") + path(QStringLiteral("config"))});
        if (run.exitCode != 0) {
            QTextStream(stderr) << command.program << ' ' << command.arguments.join(QLatin1Char(' '))
                                << " failed:\n"
                                << run.output << Qt::endl;
            std::exit(1);
        }
        side.wallMs.add(run.ms);
        side.cpuMs.add(run.cpuMs);
        side.peakKiB.add(double(run.peakKiB));
    }

    // A fresh copy of the empty bank at the name.
    QString emptyBank(const QString &name) const
    {
        const QString target = path(name);
        QFile::remove(target);
        QFile::copy(path(QStringLiteral("empty.sqlite")), target);
        return target;
    }

private:
    QString m_folder;
};

// A process's peak less its kind's empty process, in MiB, round by round.
Series memoryOver(const Side &side, const Side &empty)
{
    Series mib;
    for (double peak : side.peakKiB.values)
        mib.add((peak - empty.peakKiB.median()) / 1024);
    return mib;
}

QString program(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initQuizResources();
    const SampleBank::Size size = SampleBank::sizeFrom(app.arguments());
    const int rounds = size.questions() > 50000 ? 3 : 5;
    QTemporaryDir dir;
    dir.setAutoRemove(!app.arguments().contains(QStringLiteral("--keep")));
    Bench bench(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("config"));

    // The template bank, empty, and the sample bank in a copy of it.
    QDir::setCurrent(dir.path());
    provisionDatabaseFile();
    QFile::rename(QStringLiteral("databaseLumoraApp"), bench.path(QStringLiteral("empty.sqlite")));
    QFile::setPermissions(bench.path(QStringLiteral("empty.sqlite")), QFile::ReadOwner | QFile::WriteOwner);
    const QString bank = bench.emptyBank(QStringLiteral("bank.sqlite"));
    QString failure;
    if (!SampleBank::insertBank(bank, size, failure)) {
        QTextStream(stderr) << failure << Qt::endl;
        return 1;
    }

    const QString editor = program("quillstone");
    const QString floor = program("bench_platformfloor");
    QTextStream out(stdout);
    out << "learning platforms' files, " << size.describe() << ", bank "
        << QString::number(QFile(bank).size() / 1048576.0, 'f', 1) << " MiB; median (lowest-highest) of "
        << rounds << " rounds, sides alternated; floor = bench_platformfloor\n";
    Side editorEmpty, floorEmpty;
    bool allEqual = true;
    for (const QString &format : {QStringLiteral("moodlexml"), QStringLiteral("gift")}) {
        const QString file = bench.path(QStringLiteral("editor.") + format);
        const QString floorFile = bench.path(QStringLiteral("floor.") + format);
        const QStringList language = format == QLatin1String("gift")
                                         ? QStringList{QStringLiteral("--langs"), QStringLiteral("1")}
                                         : QStringList();
        const Command exportEmpty{editor, QStringList{QStringLiteral("--export"), format,
                                                      bench.path(QStringLiteral("empty.") + format)} +
                                              language +
                                              QStringList{bench.path(QStringLiteral("empty.sqlite"))}};
        const Command nothing{floor, {QStringLiteral("nothing")}};
        const Command editorExport{editor, QStringList{QStringLiteral("--export"), format, file} + language +
                                               QStringList{bank}};
        const Command floorExport{floor, {format + QStringLiteral("-export"), bank, floorFile}};
        Side exportSide, exportFloor, importSide, importFloor;
        for (int round = 0; round < rounds; ++round) {
            const bool floorFirst = round % 2 == 0;
            bench.run(floorFirst ? floorEmpty : editorEmpty, floorFirst ? nothing : exportEmpty);
            bench.run(floorFirst ? editorEmpty : floorEmpty, floorFirst ? exportEmpty : nothing);
            bench.run(floorFirst ? exportFloor : exportSide, floorFirst ? floorExport : editorExport);
            bench.run(floorFirst ? exportSide : exportFloor, floorFirst ? editorExport : floorExport);
            // Both import the program's export, each into an empty bank of its own.
            const Command editorImport{
                editor, QStringList{QStringLiteral("--import"), format, file} + language +
                            QStringList{bench.emptyBank(QStringLiteral("editor-import.sqlite"))}};
            const Command floorImport{floor,
                                      {format + QStringLiteral("-import"), file,
                                       bench.emptyBank(QStringLiteral("floor-import.sqlite"))}};
            bench.run(floorFirst ? importFloor : importSide, floorFirst ? floorImport : editorImport);
            bench.run(floorFirst ? importSide : importFloor, floorFirst ? editorImport : floorImport);
        }
        const auto said = [&allEqual](const Sameness &sameness) {
            allEqual = allEqual && sameness.equal;
            return sameness.said;
        };
        for (const auto &[what, side, floorSide] :
             {std::tuple{QStringLiteral("--export"), &exportSide, &exportFloor},
              std::tuple{QStringLiteral("--import"), &importSide, &importFloor}}) {
            const QString name = QStringLiteral("quillstone %1 %2").arg(what, format);
            out << medianLine(name + QStringLiteral(", wall"), side->wallMs, floorSide->wallMs);
            out << medianLine(name + QStringLiteral(", processor"), side->cpuMs, floorSide->cpuMs);
            out << medianLine(name + QStringLiteral(", peak memory over an empty process"),
                              memoryOver(*side, editorEmpty), memoryOver(*floorSide, floorEmpty),
                              QStringLiteral("MiB"), 1);
            if (what == QLatin1String("--export"))
                out << "    file " << QString::number(QFile(file).size() / 1048576.0, 'f', 1)
                    << " MiB; files written: " << said(compareFiles(file, floorFile)) << '\n';
            else
                out << "    banks written: "
                    << said(compareRows(BankRows::of(bench.path(QStringLiteral("editor-import.sqlite"))),
                                        BankRows::of(bench.path(QStringLiteral("floor-import.sqlite")))))
                    << '\n';
        }
    }
    out.flush();
    return allEqual ? 0 : 1;
}
