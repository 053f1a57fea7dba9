// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/commandlinebase.h"

#include "common/core/programnotice.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

// Keeps one parser and the list of registered commands, and answers from them whether a window is
// needed and whether commands clash. hasCommand and tooManyCommands look only at options given to
// addCommand, and both ask the parser what is set, so a parse must have run before them;
// needsWindow does its own. finish and warn turn a command's outcome into output and an exit code.
CommandLineBase::CommandLineBase(const QString &description)
    : helpOption(parser.addHelpOption()), versionOption(parser.addVersionOption())
{
    parser.setApplicationDescription(description);
}

void CommandLineBase::showVersion()
{
    QTextStream(stdout) << programNotice();
    std::exit(0);
}

void CommandLineBase::addCommand(const QCommandLineOption &command)
{
    parser.addOption(command);
    commands.append(command);
}

bool CommandLineBase::needsWindow(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // parse() reports wrong arguments by returning false, where process() would print them and end
    // the program. It stands first so that the isSet() calls see parsed arguments.
    return parser.parse(parsedArguments(arguments)) && !parser.isSet(helpOption) &&
           !parser.isSet(versionOption) && !hasCommand() &&
           parser.positionalArguments().size() <= windowPositionals();
}

bool CommandLineBase::hasCommand() const
{
    return std::any_of(commands.begin(), commands.end(),
                       [this](const QCommandLineOption &command) { return parser.isSet(command); });
}

QString CommandLineBase::tooManyCommands() const
{
    const auto given =
        std::count_if(commands.begin(), commands.end(),
                      [this](const QCommandLineOption &command) { return parser.isSet(command); });
    if (given <= 1)
        return QString();
    QStringList names;
    for (const QCommandLineOption &command : commands)
        names.append(QStringLiteral("--") + command.names().first());
    // At least two commands were given to get here, so names holds two or more and both
    // placeholders get text.
    const QString last = names.takeLast();
    return QStringLiteral("give one of %1 and %2 at a time.").arg(names.join(QStringLiteral(", ")), last);
}

int CommandLineBase::finish(const QString &failure, const QString &summary)
{
    // A failure wins: a summary passed along with it is not printed.
    if (!failure.isEmpty()) {
        warn(failure);
        return 1;
    }
    if (!summary.isEmpty())
        QTextStream(stdout) << summary << Qt::endl;
    return 0;
}

void CommandLineBase::warn(const QString &problem)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << problem << Qt::endl;
}
