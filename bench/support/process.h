// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A whole program run as a user runs it: its wall time from start to exit, the processor time it used,
// and its peak memory as the system counts it for the process.
struct ProcessRun
{
    double ms = 0;
    double cpuMs = 0; // user and system time
    long peakKiB = 0;
    int exitCode = -1;
    QByteArray output; // standard output and error
};

// Runs program with arguments in folder, with extra environment variables ("NAME=value"), and waits.
ProcessRun runProcess(const QString &program, const QStringList &arguments, const QString &folder,
                      const QStringList &environment = {});
