// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cli/editorcommandline.h"

#include "editor/cli/batchcommands.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

// Turns the program's arguments into one batch command, or into the name of a bank to open. The
// constructor declares the options, process() parses them and ends the program on wrong usage, and
// runCommand() hands the values to BatchCommands and returns the exit status. process() must run
// first: the later methods index the positional arguments without checking, relying on the counts
// it enforced. Values that need a closer look, such as kinds, formats and numbers, are checked by
// the methods that read them, which also end the program through failWithUsage().
EditorCommandLine::EditorCommandLine()
    : CommandLineBase(QStringLiteral(
          "Editor for the question bank of the Lumora quiz: categories, questions, answers, explanations and "
          "languages. -NLL lifts the limit of three languages.")),
      importOption(
          QStringLiteral("import"),
          QStringLiteral("Import <kind> (single, multi, quizapp, or aiken, gift or moodlexml from a learning "
                         "platform) "
                         "from the file given before the database, with the language ids of --langs, "
                         "and save."),
          QStringLiteral("kind")),
      langsOption(QStringLiteral("langs"),
                  QStringLiteral("The language ids for --import, in the order of the file's languages; for "
                                 "--export, the one language written (the bank's first when not given)."),
                  QStringLiteral("ID[,ID...]")),
      exportOption(QStringLiteral("export-csv"), QStringLiteral("Export the database's questions to <file>."),
                   QStringLiteral("file")),
      exportFormatOption(
          QStringLiteral("export"),
          QStringLiteral("Export the database's questions as <format> (aiken, gift or moodlexml, "
                         "as learning platforms read them) to the file given before the database."),
          QStringLiteral("format")),
      examplesOption(QStringLiteral("examples"),
                     QStringLiteral("Write the three example files into <folder>."),
                     QStringLiteral("folder")),
      checkOption(
          QStringLiteral("check"),
          QStringLiteral("Check the database's questions: a line per problem, exit status 1 when there "
                         "is any, 2 when the database cannot be read.")),
      copyOption(QStringLiteral("copy-bank"),
                 QStringLiteral("Copy the whole bank at <from> to the database given, a file or "
                                "postgresql://[user@]host[:port]/dbname, which must hold no questions. The "
                                "server's password comes from PGPASSWORD or ~/.pgpass."),
                 QStringLiteral("from")),
      statisticsOption(QStringLiteral("statistics"),
                       QStringLiteral("Write what the quiz's kept results say of each question asked to "
                                      "standard output, as CSV; exit status 1 when the database cannot be "
                                      "read.")),
      sinceOption(QStringLiteral("since"),
                  QStringLiteral("With --statistics, only the results from that day on."),
                  QStringLiteral("YYYY-MM-DD")),
      printTestOption(
          QStringLiteral("print-test"),
          QStringLiteral("Print a test on paper from the database's questions to the PDF file "
                         "<file>, in the language of --langs: numbered questions, lettered answers "
                         "with a box to tick, a question never split across pages."),
          QStringLiteral("file")),
      categoriesOption(
          QStringLiteral("categories"),
          QStringLiteral("With --print-test, the categories the questions come from (all when not "
                         "given)."),
          QStringLiteral("ID[,ID...]")),
      countOption(QStringLiteral("count"),
                  QStringLiteral("With --print-test, how many questions (all when not given)."),
                  QStringLiteral("N")),
      seedOption(
          QStringLiteral("seed"),
          QStringLiteral("With --print-test, shuffle the questions and their answers by this number: "
                         "the same seed prints the same test. Without it they come in the bank's order."),
          QStringLiteral("S")),
      keyOption(QStringLiteral("key"),
                QStringLiteral("With --print-test, write the answer key to the PDF file <file>: the right "
                               "letters of each question and the explanations of the right answers."),
                QStringLiteral("file")),
      titleOption(QStringLiteral("title"), QStringLiteral("With --print-test, the test's title."),
                  QStringLiteral("text"))
{
    // addCommand takes the options that name a job, parser.addOption those that only refine one. A
    // new command also needs its count of positional arguments checked in process() and a branch
    // in runCommand(), where the last else would otherwise treat it as --examples.
    addCommand(importOption);
    parser.addOption(langsOption);
    addCommand(exportOption);
    addCommand(exportFormatOption);
    addCommand(examplesOption);
    addCommand(checkOption);
    addCommand(copyOption);
    addCommand(statisticsOption);
    parser.addOption(sinceOption);
    addCommand(printTestOption);
    // process() goes through the same five options to refuse them without --print-test; an option
    // added here belongs in that list too.
    for (const QCommandLineOption &option :
         {categoriesOption, countOption, seedOption, keyOption, titleOption})
        parser.addOption(option);
    // This only describes the arguments in the help text. The parser accepts any number of them,
    // so process() does the counting.
    parser.addPositionalArgument(
        QStringLiteral("database"),
        QStringLiteral("The question database to open or work on; a file that does not exist is created as a "
                       "new one. With --import, the file to import comes first; with --export, the file to "
                       "write."),
        QStringLiteral("[file] [database]"));
}

// Drops -NLL in any letter case, as it is not among the options declared here and the parser would
// report it as unknown. For example, "quillstone -nll bank.db" is parsed as "quillstone bank.db".
QStringList EditorCommandLine::parsedArguments(const QStringList &arguments) const
{
    QStringList rest;
    for (const QString &argument : arguments) {
        if (argument.compare(QLatin1String("-NLL"), Qt::CaseInsensitive) != 0)
            rest.append(argument);
    }
    return rest;
}

void EditorCommandLine::process(const QCoreApplication &app)
{
    // parse() only reports an error, where the parser's own process() would print it and exit by
    // itself. This way wrong usage ends in failWithUsage() with the same form and status
    // throughout. The checks below count on that call not returning.
    if (!parser.parse(parsedArguments(app.arguments())))
        failWithUsage(parser.errorText());
    // Help and version come before the checks on commands and counts, so they work even when the
    // rest of the line is incomplete.
    if (parser.isSet(helpOption))
        parser.showHelp();
    if (parser.isSet(versionOption))
        showVersion();
    if (const QString problem = tooManyCommands(); !problem.isEmpty())
        failWithUsage(problem);
    // Options and their values are not counted. In "--import single --langs 1 q.csv bank.db" two
    // remain: the file at 0 and the database at 1, the order in which importFile() reads them.
    const int positionals = parser.positionalArguments().size();
    if (parser.isSet(importOption) && positionals != 2)
        failWithUsage(QStringLiteral("--import takes the file to import and the database."));
    if (parser.isSet(exportFormatOption) && positionals != 2)
        failWithUsage(QStringLiteral("--export takes the file to write and the database."));
    // The file to write is this option's own value, so the database alone remains. With --export
    // the value is the format, which is why that one needs two.
    if (parser.isSet(exportOption) && positionals != 1)
        failWithUsage(QStringLiteral("--export-csv takes the database."));
    if (parser.isSet(checkOption) && positionals != 1)
        failWithUsage(QStringLiteral("--check takes the database."));
    // The source is the option's value; the one positional argument is the target.
    if (parser.isSet(copyOption) && positionals != 1)
        failWithUsage(QStringLiteral("--copy-bank takes the bank to copy to."));
    if (parser.isSet(statisticsOption) && positionals != 1)
        failWithUsage(QStringLiteral("--statistics takes the database."));
    if (parser.isSet(sinceOption) && !parser.isSet(statisticsOption))
        failWithUsage(QStringLiteral("--since goes with --statistics."));
    // Refused here, so that writeStatistics() can take an invalid date to mean that no day was
    // given. A day that does not exist, such as 2026-02-30, is invalid as well.
    if (parser.isSet(sinceOption) && !QDate::fromString(parser.value(sinceOption), Qt::ISODate).isValid())
        failWithUsage(
            QStringLiteral("--since takes a day as YYYY-MM-DD, not \"%1\".").arg(parser.value(sinceOption)));
    if (parser.isSet(printTestOption) && positionals != 1)
        failWithUsage(QStringLiteral("--print-test takes the database."));
    // isSet is asked first, so langIds() runs only when there is a value to read. printTest()
    // relies on this check when it takes the first id.
    if (parser.isSet(printTestOption) && (!parser.isSet(langsOption) || langIds().size() != 1))
        failWithUsage(QStringLiteral("--print-test needs --langs with the id of one language."));
    // Without this, an option such as --count would be accepted and silently ignored beside
    // another command.
    for (const QCommandLineOption &option :
         {categoriesOption, countOption, seedOption, keyOption, titleOption}) {
        if (parser.isSet(option) && !parser.isSet(printTestOption))
            failWithUsage(QStringLiteral("--%1 goes with --print-test.").arg(option.names().constFirst()));
    }
    if (parser.isSet(examplesOption) && positionals != 0)
        failWithUsage(QStringLiteral("--examples takes no database."));
    // No argument at all is allowed here: fileName() then returns an empty text.
    if (!hasCommand() && positionals > 1)
        failWithUsage(QStringLiteral("give one database at a time."));
}

// Expects that process() has accepted the arguments and that a command was given, since the last
// branch stands for --examples without asking. The order of the branches does not matter, because
// two commands at once have been refused.
int EditorCommandLine::runCommand()
{
    QString summary;
    QString failure;
    // The check and the statistics write their result to standard output and choose their own exit
    // status, so they bypass the summary and finish().
    if (parser.isSet(checkOption))
        return checkBank();
    if (parser.isSet(statisticsOption))
        return writeStatistics();
    if (parser.isSet(importOption))
        failure = importFile(summary);
    else if (parser.isSet(copyOption))
        failure =
            BatchCommands::copyBank(parser.value(copyOption), parser.positionalArguments().at(0), summary);
    else if (parser.isSet(exportFormatOption))
        failure = exportTo(summary);
    else if (parser.isSet(exportOption))
        failure =
            BatchCommands::exportCsv(parser.value(exportOption), parser.positionalArguments().at(0), summary);
    else if (parser.isSet(printTestOption))
        failure = printTest(summary);
    else
        failure = BatchCommands::writeExamples(parser.value(examplesOption), summary);
    return finish(failure, summary);
}

int EditorCommandLine::checkBank()
{
    QStringList problems;
    // 1 says the bank has problems; a bank that cannot be read is another answer, as wrong usage is.
    if (const QString failure = BatchCommands::checkBank(parser.positionalArguments().at(0), problems);
        !failure.isEmpty()) {
        warn(failure);
        return 2;
    }
    // The stream is buffered and writes out the rest when it is destroyed at the end of the
    // method.
    QTextStream out(stdout);
    // qAsConst keeps the loop from detaching the list, which would copy it if it were shared.
    for (const QString &problem : qAsConst(problems))
        out << problem << '\n';
    return problems.isEmpty() ? 0 : 1;
}

int EditorCommandLine::writeStatistics()
{
    QByteArray csv;
    // Without --since the option's value is empty and gives an invalid date, which means no limit.
    // A date that was given has been checked by process().
    if (const QString failure =
            BatchCommands::statistics(parser.positionalArguments().at(0),
                                      QDate::fromString(parser.value(sinceOption), Qt::ISODate), csv);
        !failure.isEmpty()) {
        warn(failure);
        return 1;
    }
    // Written as bytes with their length, without a text stream that could convert the encoding.
    std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
    // Buffered output may fail only when it is flushed, for instance on a full disk, so the exit
    // status waits for the result of fflush.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

QString EditorCommandLine::importFile(QString &summary)
{
    const QString kind = parser.value(importOption);
    // Names are compared exactly, so "GIFT" is refused. A kind added to ImportKind needs an entry
    // here before it can be asked for.
    const QList<QPair<QString, BatchCommands::ImportKind>> kinds = {
        {QStringLiteral("single"), BatchCommands::ImportKind::SingleLanguage},
        {QStringLiteral("multi"), BatchCommands::ImportKind::MultiLanguage},
        {QStringLiteral("quizapp"), BatchCommands::ImportKind::QuizApp},
        {QStringLiteral("aiken"), BatchCommands::ImportKind::Aiken},
        {QStringLiteral("gift"), BatchCommands::ImportKind::Gift},
        {QStringLiteral("moodlexml"), BatchCommands::ImportKind::MoodleXml}};
    auto found =
        std::find_if(kinds.begin(), kinds.end(), [&kind](const auto &known) { return known.first == kind; });
    // failWithUsage() ends the program, so found points to an entry in everything that follows.
    if (found == kinds.end())
        failWithUsage(
            QStringLiteral("--import takes single, multi, quizapp, aiken, gift or moodlexml, not \"%1\".")
                .arg(kind));
    const QStringList files = parser.positionalArguments();
    // A Moodle XML file names the languages of its texts; --langs then only takes those without.
    if (!parser.isSet(langsOption) && found->second != BatchCommands::ImportKind::MoodleXml)
        failWithUsage(QStringLiteral("--import needs --langs."));
    // The list is empty only for Moodle XML without --langs; the import then uses the bank's first
    // language for texts that name none.
    const QList<qint64> ids = parser.isSet(langsOption) ? langIds() : QList<qint64>();
    return BatchCommands::importFile(found->second, files.at(0), ids, files.at(1), summary);
}

QString EditorCommandLine::exportTo(QString &summary)
{
    bool known = false;
    // The format type has no value for "none", so known says whether the name was recognised;
    // format is used only after that check.
    const PlatformFormat format = PlatformFormats::fromName(parser.value(exportFormatOption), known);
    if (!known)
        failWithUsage(QStringLiteral("--export takes aiken, gift or moodlexml, not \"%1\".")
                          .arg(parser.value(exportFormatOption)));
    // Without --langs the list holds a single 0, which BatchCommands::exportTo replaces by the
    // bank's first language. "--langs 1,2" gives two ids and is refused below.
    const QList<qint64> ids = parser.isSet(langsOption) ? langIds() : QList<qint64>{0};
    if (ids.size() != 1)
        failWithUsage(QStringLiteral("--export writes one language: give one id with --langs."));
    const QStringList files = parser.positionalArguments();
    return BatchCommands::exportTo(format, files.at(0), ids.first(), files.at(1), summary);
}

// Reads a comma-separated list, in which spaces around an id are allowed: "3, 5" gives 3 and 5. An
// empty piece, as in "3,,5", is not a number and ends the program. Repeated ids are kept, and
// whether an id exists is decided later against the bank.
QList<qint64> EditorCommandLine::ids(const QCommandLineOption &option, const QString &what) const
{
    QList<qint64> ids;
    for (const QString &id : parser.value(option).split(QLatin1Char(','))) {
        bool isNumber = false;
        ids.append(id.trimmed().toLongLong(&isNumber));
        if (!isNumber)
            failWithUsage(QStringLiteral("--%1 takes %2 separated by commas, not \"%3\".")
                              .arg(option.names().constFirst(), what, id));
    }
    return ids;
}

// Both limits are allowed values. Text that is no number, or that is too large for 64 bits, fails
// in toLongLong and is refused with the same message as a value out of range.
qint64 EditorCommandLine::number(const QCommandLineOption &option, qint64 least, qint64 most) const
{
    bool isNumber = false;
    const qint64 value = parser.value(option).trimmed().toLongLong(&isNumber);
    if (!isNumber || value < least || value > most)
        failWithUsage(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                          .arg(option.names().constFirst())
                          .arg(least)
                          .arg(most)
                          .arg(parser.value(option)));
    return value;
}

QString EditorCommandLine::printTest(QString &summary)
{
    TestChoice choice;
    // process() has made sure that there is exactly one id.
    choice.langId = langIds().constFirst();
    if (parser.isSet(categoriesOption))
        choice.categoryIds = ids(categoriesOption, QStringLiteral("category ids"));
    // The upper limit makes the cast to int lossless: 3000000000 is refused rather than wrapped.
    // When the option is not given, the choice keeps its own default.
    if (parser.isSet(countOption))
        choice.count = int(number(countOption, 1, std::numeric_limits<int>::max()));
    // A flag apart from the seed, because 0 is a valid seed and cannot also mean "not shuffled".
    choice.shuffled = parser.isSet(seedOption);
    if (choice.shuffled)
        choice.seed = quint32(number(seedOption, 0, std::numeric_limits<quint32>::max()));
    choice.title = parser.value(titleOption);
    // Without --key the value is empty, and BatchCommands::printTest then writes no key.
    return BatchCommands::printTest(choice, parser.value(printTestOption), parser.value(keyOption),
                                    parser.positionalArguments().at(0), summary);
}

// Does not return: callers go on as if the value were good and need no return of their own after
// it. The text goes to standard error, so redirected output holds results only. The status 2 is
// the one checkBank() gives for an unreadable bank, apart from its 1 for problems found.
void EditorCommandLine::failWithUsage(const QString &problem) const
{
    std::fputs(qPrintable(QStringLiteral("quillstone: %1\n\n%2").arg(problem, parser.helpText())), stderr);
    std::exit(2);
}

QString EditorCommandLine::fileName() const
{
    // value(0) gives an empty text when there is no argument, where at(0) would require one.
    return parser.positionalArguments().value(0);
}
