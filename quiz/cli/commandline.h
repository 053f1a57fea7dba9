// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/commandlinebase.h"

class QCoreApplication;

// The options of lumoraquiz. Besides the window it can import and export quiz CSV files and set the
// management password, each without opening a window.
class CommandLine : public CommandLineBase
{
public:
    CommandLine();

    // Handles --help and --version (and wrong options) by printing and leaving.
    void process(const QCoreApplication &app);
    // Why the window cannot start (a bank address that is no address), for the program to show; empty
    // when it can.
    QString windowProblem() const { return m_windowProblem; }
    // Runs the command on the working directory's database; returns the exit status.
    int runCommand();

private:
    int windowPositionals() const override { return 0; }
    // Each returns why it failed, or an empty text and what it did in summary.
    QString importFiles(const QStringList &fileNames, QString &summary);
    QString exportFile(const QString &fileName, QString &summary);
    QString setPassword(QString &summary);

    const QCommandLineOption databaseOption;
    const QCommandLineOption importOption;
    const QCommandLineOption exportOption;
    const QCommandLineOption passwordOption;
    QString m_windowProblem;
};
