#include "quiz/cli/commandline.h"

#include "quiz/cli/secretinput.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/managementpassword.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizcsvwriter.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The command goes on: a linked bank still works, and one that cannot be opened fails by itself.
void warnAboutProvisioning()
{
    const QString problem = provisionDatabaseFile();
    if (!problem.isEmpty())
        err() << "lumoraquiz: " << problem << Qt::endl;
}

int fail(const QString &message)
{
    err() << "lumoraquiz: " << message << Qt::endl;
    return 1;
}

} // namespace

CommandLine::CommandLine()
    : importOption(QStringLiteral("import-csv"),
                   QStringLiteral("Import the quiz CSV files given as arguments into the database, all or "
                                  "none.")),
      exportOption(QStringLiteral("export-csv"),
                   QStringLiteral("Export every question to <file> as quiz CSV."), QStringLiteral("file")),
      passwordOption(QStringLiteral("set-password"),
                     QStringLiteral("Set the question management password, read from standard input.")),
      helpOption(parser.addHelpOption()), versionOption(parser.addVersionOption())
{
    parser.setApplicationDescription(QStringLiteral(
        "Multiple-choice quiz in German, English and Estonian. Works on the question database "
        "\"databaseLumoraApp\" in the working directory and creates it there on first start."));
    parser.addOption(importOption);
    parser.addOption(exportOption);
    parser.addOption(passwordOption);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files for --import-csv."),
                                 QStringLiteral("[files...]"));
}

bool CommandLine::needsWindow(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parser.parse(arguments) && !parser.isSet(helpOption) && !parser.isSet(versionOption) &&
           !hasCommand() && parser.positionalArguments().isEmpty();
}

void CommandLine::process(const QCoreApplication &app)
{
    parser.process(app);
    const int commands =
        int(parser.isSet(importOption)) + int(parser.isSet(exportOption)) + int(parser.isSet(passwordOption));
    if (commands > 1) {
        fail(QStringLiteral("give one of --import-csv, --export-csv and --set-password at a time."));
        std::exit(2);
    }
    if (!parser.isSet(importOption) && !parser.positionalArguments().isEmpty()) {
        fail(QStringLiteral("files are taken only with --import-csv."));
        std::exit(2);
    }
}

bool CommandLine::hasCommand() const
{
    return parser.isSet(importOption) || parser.isSet(exportOption) || parser.isSet(passwordOption);
}

int CommandLine::runCommand()
{
    if (parser.isSet(passwordOption))
        return setPassword();
    if (parser.isSet(exportOption))
        return exportFile(parser.value(exportOption));
    return importFiles(parser.positionalArguments());
}

int CommandLine::importFiles(const QStringList &fileNames)
{
    const QuizCsvReader::Result read = QuizCsvReader::read(fileNames);
    if (!read.accepted())
        return fail(read.describe());
    warnAboutProvisioning();
    DatabaseLumoraApp database;
    const QString failure = importQuestions(database, read.questions);
    if (!failure.isEmpty())
        return fail(QStringLiteral("nothing was imported: %1").arg(failure));
    out() << "Imported " << read.questions.size() << " question(s) from " << fileNames.size()
          << " file(s) into " << DatabaseLumoraApp::shownPath() << Qt::endl;
    return 0;
}

int CommandLine::exportFile(const QString &fileName)
{
    warnAboutProvisioning();
    DatabaseLumoraApp database;
    const QString failure = QuizCsvWriter::exportAll(fileName, database);
    if (!failure.isEmpty())
        return fail(failure);
    out() << "Exported " << database.getAllQuestionIds().size() << " question(s) to " << fileName << Qt::endl;
    return 0;
}

int CommandLine::setPassword()
{
    const QString password = readSecretLine(QStringLiteral("New management password: "));
    const QString failure = ManagementPassword::change(password);
    if (!failure.isEmpty())
        return fail(failure);
    out() << "The management password was changed in " << ManagementPassword::settingsFileName() << Qt::endl;
    return 0;
}
