// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/cli/commandline.h"

#include "common/core/exporttarget.h"
#include "quiz/cli/secretinput.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/managementpassword.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizbankchecks.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizcsvwriter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdlib>

// Runs the quiz's commands from the command line: importing CSV files, exporting to one and
// setting the management password. process() must come first: it parses the arguments, ends the
// program with code 2 on a wrong use and chooses the bank that the commands then work on.
// runCommand() carries out one command. Each command returns an empty string on success or else
// the reason it failed, and puts what is to be said on success into summary; finish() gets both.
CommandLine::CommandLine()
    : CommandLineBase(QStringLiteral(
          "Multiple-choice quiz in German, English and Estonian. Works on the question database "
          "\"databaseLumoraApp\" in the working directory and creates it there on first start, or on the "
          "bank given with --database or as \"database\" in its settings file.")),
      databaseOption(QStringLiteral("database"),
                     QStringLiteral("Work on the bank at <address>: postgresql://[user@]host[:port]/dbname "
                                    "(the password from PGPASSWORD or ~/.pgpass), or a file."),
                     QStringLiteral("address")),
      importOption(QStringLiteral("import-csv"),
                   QStringLiteral("Import the quiz CSV files given as arguments into the database, all or "
                                  "none.")),
      exportOption(QStringLiteral("export-csv"),
                   QStringLiteral("Export every question to <file> as quiz CSV."), QStringLiteral("file")),
      passwordOption(QStringLiteral("set-password"),
                     QStringLiteral("Set the question management password, read from standard input."))
{
    addCommand(importOption);
    addCommand(exportOption);
    addCommand(passwordOption);
    parser.addOption(databaseOption);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files for --import-csv."),
                                 QStringLiteral("[files...]"));
}

void CommandLine::process(const QCoreApplication &app)
{
    // parse() only returns false on a mistake, where process() prints a message and ends the
    // program. A faulty line therefore skips this and gets its message from the call below.
    if (parser.parse(parsedArguments(app.arguments())) && parser.isSet(versionOption))
        showVersion();
    parser.process(app);
    if (const QString problem = tooManyCommands(); !problem.isEmpty()) {
        warn(problem);
        std::exit(2);
    }
    // Catches a file name given without its command, which would otherwise be ignored in silence.
    if (!parser.isSet(importOption) && !parser.positionalArguments().isEmpty()) {
        warn(QStringLiteral("files are taken only with --import-csv."));
        std::exit(2);
    }
    // Called without --database too, with an empty value, since the settings file may name the
    // bank.
    if (const QString problem = QuizBankAddress::choose(parser.value(databaseOption)); !problem.isEmpty()) {
        // A window start says it in a window: started from the desktop menu, nobody reads standard error.
        if (!hasCommand()) {
            // process() returns normally here, so the window start has to look at m_windowProblem
            // itself.
            m_windowProblem = problem;
            return;
        }
        warn(problem);
        std::exit(2);
    }
}

// Import is the last case and is not checked for, so this may be called only when a command was
// given; without one it would import an empty list. The order of the cases does not matter, as
// process() has turned away more than one command.
int CommandLine::runCommand()
{
    QString summary;
    QString failure;
    if (parser.isSet(passwordOption))
        failure = setPassword(summary);
    else if (parser.isSet(exportOption))
        failure = exportFile(parser.value(exportOption), summary);
    else
        failure = importFiles(parser.positionalArguments(), summary);
    return finish(failure, summary);
}

QString CommandLine::importFiles(const QStringList &fileNames, QString &summary)
{
    // Every file is read through before anything is stored, then again as its questions are stored: a
    // file of any size costs a piece of it, not all of it.
    const QuizCsvReader::Result checked = QuizCsvReader::stream(fileNames, {});
    // The first pass has no function to call for a question, so it only checks. A refused file
    // ends the import here, before provisionDatabaseFile() is reached.
    if (!checked.accepted())
        return checked.describe();
    // The command goes on: a linked bank still works, and one that cannot be opened fails by itself.
    if (const QString problem = provisionDatabaseFile(); !problem.isEmpty())
        warn(problem);
    // Declared before the import that works on it, so that it is destroyed after it.
    DatabaseLumoraApp database;
    QuestionImport import(database);
    if (!import.problem().isEmpty())
        return QStringLiteral("nothing was imported. %1").arg(import.problem());
    // The result of add() is not looked at for each question; a failure to store is taken from
    // finish() below.
    const QuizCsvReader::Result stored = QuizCsvReader::stream(
        fileNames, [&import](const QuizCsvQuestion &question) { import.add(question.texts()); });
    // The files were read twice and may have changed in between. If 40 questions were checked and
    // 38 came the second time, the import is abandoned, even though the files were accepted both
    // times.
    if (!stored.accepted() || stored.questionCount != checked.questionCount) {
        import.abandon();
        return QStringLiteral("nothing was imported: the files changed while they were read. %1")
            .arg(stored.describe());
    }
    const QString failure = import.finish();
    if (!failure.isEmpty())
        return QStringLiteral("nothing was imported. %1").arg(failure);
    summary = QStringLiteral("Imported %1 question(s) from %2 file(s) into %3")
                  .arg(stored.questionCount)
                  .arg(fileNames.size())
                  .arg(QuizBankChecks::shownPath());
    return QString();
}

QString CommandLine::exportFile(const QString &fileName, QString &summary)
{
    // An export only reads: a mistyped bank name must not become a new, empty bank.
    const BankAddress &bank = QuizBankAddress::current();
    // Only a bank in a file can be looked for on disk; a server's bank shows whether it is there
    // when it is opened.
    if (!bank.isServer() && !QFileInfo::exists(bank.path()))
        return QStringLiteral("%1 does not exist; nothing was exported.").arg(bank.display());
    if (const QString problem = databaseFileProblem(); !problem.isEmpty())
        warn(problem);
    DatabaseLumoraApp database;
    QStringList leftOut;
    const QString failure = QuizCsvWriter::exportAll(fileName, database, &leftOut);
    if (!failure.isEmpty())
        return failure;
    // The number written is worked out, not counted: 120 questions in the bank with 5 left out are
    // reported as 115.
    QString exported = QStringLiteral("Exported %1 question(s) to %2")
                           .arg(database.getAllQuestionIds().size() - leftOut.size())
                           .arg(fileName);
    if (!leftOut.isEmpty())
        exported += QStringLiteral("; %1 question(s) were left out, as a question of the file has four "
                                   "answers:\n  %2")
                        .arg(leftOut.size())
                        .arg(leftOut.join(QStringLiteral("\n  ")));
    // Standard output carries the file itself when it is the target.
    if (ExportTarget::isSameFile(fileName, QStringLiteral("/dev/stdout")))
        warn(exported);
    else
        summary = exported;
    // Success even where summary is empty, as the message may have gone out as a warning instead.
    return QString();
}

QString CommandLine::setPassword(QString &summary)
{
    const QString password = readSecretLine(QStringLiteral("New management password: "));
    QString note;
    const QString failure = ManagementPassword::change(password, &note);
    // Told whether or not the change succeeded, so it is kept apart from the failure.
    if (!note.isEmpty())
        warn(note);
    if (failure.isEmpty())
        summary = QStringLiteral("The management password was changed in %1")
                      .arg(ManagementPassword::settingsFileName());
    return failure;
}
