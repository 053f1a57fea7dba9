#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

class QCoreApplication;

// The arguments of quillstone: a question database to open at start, --help and --version, and the
// commands that import, export and write the examples without a window. "-NLL" (any spelling) is left
// to the window, which reads it from the program's arguments.
class EditorCommandLine
{
public:
    EditorCommandLine();

    // Whether the arguments ask for the window, decided before any application object exists: help,
    // version and wrong arguments are answered without one.
    bool needsWindow(int argc, char *argv[]);
    // Handles --help and --version (and wrong arguments) by printing and leaving.
    void process(const QCoreApplication &app);
    bool hasCommand() const;
    // Runs the command; returns the exit status.
    int runCommand();
    // The file to open at start; empty when none was given.
    QString fileName() const;

private:
    static QStringList withoutLanguageLimitSwitch(const QStringList &arguments);
    [[noreturn]] void failWithUsage(const QString &problem) const;

    QCommandLineParser parser;
    QCommandLineOption importOption;
    QCommandLineOption langsOption;
    QCommandLineOption exportOption;
    QCommandLineOption examplesOption;
    QCommandLineOption helpOption;
    QCommandLineOption versionOption;
};
