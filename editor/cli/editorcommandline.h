// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/commandlinebase.h"

class QCoreApplication;

// The arguments of quillstone: a question database to open at start, --help and --version, and the
// commands that import, export, check, copy a bank and write the examples without a window. "-NLL" (any
// spelling) is left to the window, which reads it from the program's arguments.
class EditorCommandLine : public CommandLineBase
{
public:
    EditorCommandLine();

    // Handles --help and --version (and wrong arguments) by printing and leaving.
    void process(const QCoreApplication &app);
    // Runs the command; returns the exit status.
    int runCommand();
    // The file to open at start; empty when none was given.
    QString fileName() const;
    // Whether the command draws pages, which takes a QGuiApplication (once the arguments were parsed).
    bool drawsPages() const { return parser.isSet(printTestOption); }

private:
    QStringList parsedArguments(const QStringList &arguments) const override;
    int windowPositionals() const override { return 1; }
    QString importFile(QString &summary);
    QString exportTo(QString &summary);
    // The ids of --langs; leaves with the usage when one is no number.
    QList<qint64> langIds() const { return ids(langsOption, QStringLiteral("language ids")); }
    // The ids an option lists, separated by commas; leaves with the usage when one is no number.
    QList<qint64> ids(const QCommandLineOption &option, const QString &what) const;
    // A whole number of an option from least to most; leaves with the usage when it is none.
    qint64 number(const QCommandLineOption &option, qint64 least, qint64 most) const;
    QString printTest(QString &summary);
    // Prints the bank's problems; 0 when it has none, 1 when it has some or cannot be read.
    int checkBank();
    // Writes the statistics as CSV to standard output; 0, or 1 when the database cannot be read.
    int writeStatistics();
    [[noreturn]] void failWithUsage(const QString &problem) const;

    const QCommandLineOption importOption;
    const QCommandLineOption langsOption;
    const QCommandLineOption exportOption;
    const QCommandLineOption exportFormatOption;
    const QCommandLineOption examplesOption;
    const QCommandLineOption checkOption;
    const QCommandLineOption copyOption;
    const QCommandLineOption statisticsOption;
    const QCommandLineOption sinceOption;
    const QCommandLineOption printTestOption;
    const QCommandLineOption categoriesOption;
    const QCommandLineOption countOption;
    const QCommandLineOption seedOption;
    const QCommandLineOption keyOption;
    const QCommandLineOption titleOption;
};
