// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The shape both programs' command lines share: a parser with help and version, commands of which one
// is given at a time and which run without a window, and their results said under the program's name.
class CommandLineBase
{
public:
    // Whether the arguments ask for the window, decided before any application object exists: help,
    // version, commands and wrong arguments are all answered without one.
    bool needsWindow(int argc, char *argv[]);
    bool hasCommand() const;

protected:
    explicit CommandLineBase(const QString &description);
    ~CommandLineBase() = default;

    void addCommand(const QCommandLineOption &command);
    // "give one of --a, --b and --c at a time." when more than one command is given; empty otherwise.
    QString tooManyCommands() const;
    // The arguments the parser reads; the program's own switches outside the parser are left out.
    virtual QStringList parsedArguments(const QStringList &arguments) const { return arguments; }
    // How many positional arguments the window takes.
    virtual int windowPositionals() const = 0;
    // Says the failure on standard error under the program's name and returns 1; else says the summary,
    // if any, on standard output and returns 0.
    static int finish(const QString &failure, const QString &summary);
    // Says a problem on standard error under the program's name; the command goes on.
    static void warn(const QString &problem);
    // Says the program's name, version and licence on standard output, and ends the program.
    [[noreturn]] static void showVersion();

    QCommandLineParser parser;
    const QCommandLineOption helpOption;
    const QCommandLineOption versionOption;

private:
    QList<QCommandLineOption> commands;
};
