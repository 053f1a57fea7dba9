#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

class QCoreApplication;

// The options of lumoraquiz. Besides the window it can import and export quiz CSV files and set the
// management password, each without opening a window.
class CommandLine
{
public:
    CommandLine();

    // Whether the arguments ask for the window, decided before any application object exists: help,
    // version, commands and wrong arguments are all answered without one.
    bool needsWindow(int argc, char *argv[]);

    // Handles --help and --version (and wrong options) by printing and leaving.
    void process(const QCoreApplication &app);
    bool hasCommand() const;
    // Runs the command on the working directory's database; returns the exit status.
    int runCommand();

private:
    int importFiles(const QStringList &fileNames);
    int exportFile(const QString &fileName);
    int setPassword();

    QCommandLineParser parser;
    QCommandLineOption importOption;
    QCommandLineOption exportOption;
    QCommandLineOption passwordOption;
    QCommandLineOption helpOption;
    QCommandLineOption versionOption;
};
