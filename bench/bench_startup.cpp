// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start of both programs as a user starts them: the real executables from their launch to
// the first paint of their window, against a minimal Qt Widgets program showing one window, the three
// started in turn, round after round. Each reports its first paint the same way
// (LUMORA_REPORT_FIRST_PAINT); the figure is the best of the rounds, with the peak memory of each.
#include "bench/support/figures.h"
#include "bench/support/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <chrono>

namespace {

qint64 microsecondsSinceEpoch()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return qint64(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

struct Start
{
    Figure ms;
    Figure peakMiB;
};

// Runs the program until its first paint; false when it reported none.
bool startOnce(Start &start, const QString &program, const QStringList &arguments, const QString &folder)
{
    const qint64 launched = microsecondsSinceEpoch();
    const ProcessRun run =
        runProcess(program, arguments, folder,
                   {QStringLiteral("LUMORA_REPORT_FIRST_PAINT=1"),
                    QStringLiteral("QT_QPA_PLATFORM=") + QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))});
    const qint64 painted =
        QString::fromLatin1(run.output).trimmed().section(QLatin1Char('\n'), -1).toLongLong();
    if (run.exitCode != 0 || painted < launched) {
        QTextStream(stderr) << program << " reported no first paint: " << run.output << Qt::endl;
        return false;
    }
    start.ms.add(double(painted - launched) / 1000);
    start.peakMiB.add(run.peakKiB / 1024.0);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Offscreen unless a platform is chosen: QT_QPA_PLATFORM=xcb times the start on a real X display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString quiz = programs.filePath(QStringLiteral("lumoraquiz"));
    const QString editor = programs.filePath(QStringLiteral("quillstone"));
    const QString minimal = programs.filePath(QStringLiteral("bench_minimalwindow"));
    QTemporaryDir dir;
    const int rounds = 7;
    Start quizStart, editorStart, minimalStart;
    // A first round unmeasured: the quiz makes its bank, and every program's files come into the cache.
    Start warmUp;
    if (!startOnce(warmUp, quiz, {}, dir.path()) || !startOnce(warmUp, editor, {}, dir.path()) ||
        !startOnce(warmUp, minimal, {}, dir.path()))
        return 1;
    for (int round = 0; round < rounds; ++round) {
        if (!startOnce(minimalStart, minimal, {}, dir.path()) ||
            !startOnce(quizStart, quiz, {}, dir.path()) || !startOnce(editorStart, editor, {}, dir.path()))
            return 1;
    }
    QTextStream out(stdout);
    out << "start to the first painted window, platform " << qgetenv("QT_QPA_PLATFORM") << " (best of "
        << rounds << " rounds, programs in turn; floor = a minimal Qt Widgets program showing one label)\n";
    out << ratioLine(QStringLiteral("lumoraquiz"), quizStart.ms.best, minimalStart.ms.best);
    out << ratioLine(QStringLiteral("quillstone"), editorStart.ms.best, minimalStart.ms.best);
    out << QStringLiteral("  peak memory: lumoraquiz %1 MiB, quillstone %2 MiB, the minimal program %3 MiB\n")
               .arg(quizStart.peakMiB.best, 0, 'f', 1)
               .arg(editorStart.peakMiB.best, 0, 'f', 1)
               .arg(minimalStart.peakMiB.best, 0, 'f', 1);
    return 0;
}
