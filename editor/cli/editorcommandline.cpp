#include "editor/cli/editorcommandline.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

EditorCommandLine::EditorCommandLine()
    : helpOption(parser.addHelpOption()), versionOption(parser.addVersionOption())
{
    parser.setApplicationDescription(QStringLiteral(
        "Editor for the question bank of the Lumora quiz: categories, questions, answers, explanations and "
        "languages. -NLL lifts the limit of three languages."));
    parser.addPositionalArgument(
        QStringLiteral("database"),
        QStringLiteral("The question database to open; a file that does not exist is created as a new one."),
        QStringLiteral("[database]"));
}

QStringList EditorCommandLine::withoutLanguageLimitSwitch(const QStringList &arguments)
{
    QStringList rest;
    for (const QString &argument : arguments) {
        if (argument.compare(QLatin1String("-NLL"), Qt::CaseInsensitive) != 0)
            rest.append(argument);
    }
    return rest;
}

bool EditorCommandLine::needsWindow(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parser.parse(withoutLanguageLimitSwitch(arguments)) && !parser.isSet(helpOption) &&
           !parser.isSet(versionOption) && parser.positionalArguments().size() <= 1;
}

void EditorCommandLine::process(const QCoreApplication &app)
{
    if (!parser.parse(withoutLanguageLimitSwitch(app.arguments())))
        failWithUsage(parser.errorText());
    if (parser.isSet(helpOption))
        parser.showHelp();
    if (parser.isSet(versionOption))
        parser.showVersion();
    if (parser.positionalArguments().size() > 1)
        failWithUsage(QStringLiteral("give one database at a time."));
}

void EditorCommandLine::failWithUsage(const QString &problem) const
{
    std::fputs(qPrintable(QStringLiteral("quillstone: %1\n\n%2").arg(problem, parser.helpText())), stderr);
    std::exit(2);
}

QString EditorCommandLine::fileName() const
{
    return parser.positionalArguments().value(0);
}
