// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Leaves the measuring to bench_launch, which must lie beside the running benchmark. It uses
// execv(), which does not search PATH, so program has to be a path.
ProcessRun runProcess(const QString &program, const QStringList &arguments, const QString &folder,
                      const QStringList &environment)
{
    ProcessRun run;
    // The folder goes away with this object, so the output is read before returning.
    const QTemporaryDir scratch;
    const QString outputFile = scratch.filePath(QStringLiteral("output"));
    QProcess launcher;
    launcher.setWorkingDirectory(folder);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Split at the first '=' only: "A=b=c" sets A to "b=c".
    for (const QString &variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    launcher.setProcessEnvironment(variables);
    launcher.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_launch")),
                   QStringList{outputFile, program} + arguments);
    if (!launcher.waitForFinished(-1))
        return run;
    const QStringList figures = QString::fromLatin1(launcher.readAllStandardOutput()).simplified().split(' ');
    // The order is the launcher's: "12.5 2048 0 11.0" is wall time, peak, exit status, processor
    // time. When it fails it prints nothing, and the defaults stay, with exit code -1.
    if (figures.size() == 4) {
        run.ms = figures.at(0).toDouble();
        run.peakKiB = figures.at(1).toLong();
        run.exitCode = figures.at(2).toInt();
        run.cpuMs = figures.at(3).toDouble();
    }
    QFile output(outputFile);
    if (output.open(QIODevice::ReadOnly))
        run.output = output.readAll();
    return run;
}
