// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// lumoraquiz's commands as a user runs them: the real program in a working folder of its own, with a
// settings folder of its own.
#include "common/core/csvtable.h"
#include "tests/support/filedamage.h"
#include "tests/support/scratchdirectory.h"
#include "tests/support/spreadsheetfixtures.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using TestFiles::contentOf;
using TestFiles::write;
// One question whose German text is "Was bellt?"; a test below replaces that text to make many
// different questions.
const char *const quizCsv = TestFiles::quizQuestion;

} // namespace

// Each test writes its files under relative names and calls run(), whose program inherits the same
// working folder; then it checks the exit code, what was said and the bytes left on disk.
class TestQuizCommandLine : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> scratch;
    // One folder for the whole class, emptied by init(), while the working folder is made anew for
    // each test.
    QTemporaryDir settings;

    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // Starts the program, hands it the input and waits up to 30 seconds for its end; the two
    // outputs are kept apart, because tests check which of them a message goes to.
    Run run(const QStringList &arguments, const QByteArray &input = QByteArray())
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QSettings looks for the user's files here on Unix; set for the child alone, it keeps the
        // user's own settings out of the test.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUMORAQUIZ_PROGRAM), arguments);
        program.write(input);
        // Ends the input, so that a command reading standard input does not wait for more.
        program.closeWriteChannel();
        program.waitForFinished(30000);
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }

    QString settingsFile() const { return settings.filePath(QStringLiteral("lumora/lumoraquiz.ini")); }

    // A bank of one question in the working folder.
    void makeBank()
    {
        // Without --database the import makes the bank in the working folder, under the name
        // databaseLumoraApp.
        write(QStringLiteral("in.csv"), quizCsv);
        QCOMPARE(run({"--import-csv", "in.csv"}).exitCode, 0);
    }

private slots:
    void init()
    {
        // cleanup() has already destroyed the previous folder; otherwise the new one would be
        // built before the old one's destructor ran.
        scratch = std::make_unique<ScratchDirectory>();
        // This removes the folder itself too, so it is made again under the same path; nothing
        // stored by one test or row reaches the next.
        QDir(settings.path()).removeRecursively();
        QDir().mkpath(settings.path());
    }
    void cleanup() { scratch.reset(); }

    void exportOntoTheBankIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        // Four ways to reach the same file. Comparing names finds only the first, resolving the
        // path the next two; a hard link has a path of its own and is known only by the file's
        // identity.
        QTest::newRow("its own name") << "databaseLumoraApp";
        QTest::newRow("through a folder") << "sub/../databaseLumoraApp";
        QTest::newRow("a symbolic link") << "link.csv";
        QTest::newRow("a hard link") << "hard.csv";
    }

    void exportOntoTheBankIsRefused()
    {
        QFETCH(QString, target);
        makeBank();
        // The folder must exist for "sub/../databaseLumoraApp" to lead to the bank on Unix.
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::link(QStringLiteral("databaseLumoraApp"), QStringLiteral("link.csv")));
#ifdef Q_OS_UNIX
        QCOMPARE(::link("databaseLumoraApp", "hard.csv"), 0);
#endif
        // Taken after the import and compared at the end: a refusal that came after opening the
        // target for writing would already have emptied the bank.
        const QByteArray bank = contentOf(QStringLiteral("databaseLumoraApp"));
        const Run exported = run({"--export-csv", target});
        QCOMPARE(exported.exitCode, 1);
        QVERIFY2(exported.err.contains("is the question bank itself"), exported.err.constData());
        QCOMPARE(contentOf(QStringLiteral("databaseLumoraApp")), bank);
    }

    // A bank given with --database is the one made, named and guarded; the working folder's is not made.
    void bankGivenByAddressIsTheOneUsed()
    {
        write(QStringLiteral("in.csv"), quizCsv);
        QVERIFY(QDir().mkdir(QStringLiteral("school")));
        // The message names the bank by its full path in the system's notation, though the command
        // was given a relative one.
        const QString bank = QDir::current().absoluteFilePath(QStringLiteral("school/bank.sqlite"));
        const Run imported = run({"--database", "school/bank.sqlite", "--import-csv", "in.csv"});
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.out.contains(QDir::toNativeSeparators(bank).toUtf8()), imported.out.constData());
        // With an address given, the default bank must not appear beside it.
        QVERIFY(!QFile::exists(QStringLiteral("databaseLumoraApp")));

        const QByteArray before = contentOf(bank);
        // The target is spelled differently from the --database argument but is the same file, so
        // the guard must follow the address in use and not the default name.
        const Run exported =
            run({"--database", "school/bank.sqlite", "--export-csv", "school/../school/bank.sqlite"});
        QCOMPARE(exported.exitCode, 1);
        QVERIFY2(exported.err.contains("is the question bank itself"), exported.err.constData());
        QCOMPARE(contentOf(bank), before);
    }

    // The bank's texts fail to read after the first questions are out: the earlier export stays whole.
    void exportWhoseReadFailsHalfwayKeepsTheOldTarget()
    {
        // 300 questions with texts of their own, from "Frage Nummer 0" to "Frage Nummer 299", so
        // that the table of texts fills several pages and the damaged last one is met only after
        // earlier ones were read.
        QByteArray many;
        for (int i = 0; i < 300; ++i)
            many += QByteArray(quizCsv).replace("Was bellt?", "Frage Nummer " + QByteArray::number(i));
        write(QStringLiteral("in.csv"), many);
        QCOMPARE(run({"--import-csv", "in.csv"}).exitCode, 0);
        QVERIFY(FileDamage::damageTable(QStringLiteral("databaseLumoraApp"), "question_lang",
                                        FileDamage::Page::LastLeaf));
        // The target exists beforehand, so an export writing straight into it would be caught by
        // the last comparison.
        write(QStringLiteral("out.csv"), "an earlier export");
        const Run exported = run({"--export-csv", "out.csv"});
        QCOMPARE(exported.exitCode, 1);
        QVERIFY2(exported.err.contains("Database disk image is malformed."), exported.err.constData());
        QCOMPARE(contentOf(QStringLiteral("out.csv")), QByteArray("an earlier export"));
    }

    // Files saved by LibreOffice Calc: all of them or, with one damaged, none, and the damage named.
    void spreadsheetFilesImportWholeOrNotAtAll()
    {
        const QString utf8 = SpreadsheetFixtures::path(QStringLiteral("quiz-utf8.csv"));
        const QString cp1252 = SpreadsheetFixtures::path(QStringLiteral("quiz-cp1252.csv"));
        // The sound file comes first: its questions must not stay in the bank when the second file
        // is refused.
        const Run refused =
            run({"--import-csv", utf8, SpreadsheetFixtures::path(QStringLiteral("quiz-open-quote.csv"))});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("quiz-open-quote.csv, line 30: a quoted field starts on this line"),
                 refused.err.constData());
        const Run imported = run({"--import-csv", utf8, cp1252});
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.out.contains("Imported 8 question(s) from 2 file(s)"), imported.out.constData());
        // Eight questions of six lines, none from the refused run.
        QCOMPARE(run({"--export-csv", "out.csv"}).exitCode, 0);
        QString problem;
        const CsvTable exported = CsvTable::read(QStringLiteral("out.csv"), problem);
        QCOMPARE(problem, QString());
        // 8 * 6 + 1 gives 49 records; one more question of six lines, left by the refused run,
        // would make 55.
        QCOMPARE(exported.recordCount(), 8 * 6 + 1);
    }

    // A folder in the bank's place: every command says it cannot open it and changes nothing.
    void bankThatCannotBeOpenedFailsEveryCommand()
    {
        // SQLite cannot open a folder as a database, which makes the failure certain without
        // changing any permissions.
        QVERIFY(QDir().mkdir(QStringLiteral("databaseLumoraApp")));
        write(QStringLiteral("in.csv"), quizCsv);
        write(QStringLiteral("out.csv"), "an earlier export");
        const Run imported = run({"--import-csv", "in.csv"});
        QCOMPARE(imported.exitCode, 1);
        QVERIFY2(imported.err.contains("cannot be opened"), imported.err.constData());
        // A failed import must not report success on standard output either.
        QVERIFY(!imported.out.contains("Imported"));
        const Run exported = run({"--export-csv", "out.csv"});
        QCOMPARE(exported.exitCode, 1);
        QVERIFY2(exported.err.contains("cannot be opened"), exported.err.constData());
        QCOMPARE(contentOf(QStringLiteral("out.csv")), QByteArray("an earlier export"));
    }

#ifdef Q_OS_UNIX
    // A pipe is written into, not replaced by a file; standard output carries the file alone.
    void exportIntoAPipeOrStandardOutput()
    {
        makeBank();
        QCOMPARE(::mkfifo("pipe", 0600), 0);
        QByteArray received;
        // Opening a pipe waits for the other end, and run() blocks this thread until the program
        // ends, so the reading needs a thread of its own.
        std::thread reader([&received] {
            QFile pipe(QStringLiteral("pipe"));
            if (pipe.open(QIODevice::ReadOnly))
                received = pipe.readAll();
        });
        const Run intoPipe = run({"--export-csv", "pipe"});
        // Only after the join may this thread read what the other one received.
        reader.join();
        QCOMPARE(intoPipe.exitCode, 0);
        QVERIFY(received.startsWith("Tiere;Animals;Loomad\r\n"));
        struct stat status;
        QCOMPARE(::stat("pipe", &status), 0);
        // Had the export written a new file and renamed it over the target, a regular file would
        // stand here.
        QVERIFY(S_ISFIFO(status.st_mode));

        const Run toOutput = run({"--export-csv", "/dev/stdout"});
        QCOMPARE(toOutput.exitCode, 0);
        // The same bytes as through the pipe: the report of one exported question must go to
        // standard error, or it would end up inside the CSV.
        QCOMPARE(toOutput.out, received);
        QVERIFY(toOutput.err.contains("Exported 1 question(s)"));
    }
#endif

    void passwordStore_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("settings"); // "link": a link to another file
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("a link") << QByteArray("new one\n") << "link" << 1 << "is a link";
        // The second line has no equals sign. The password is still stored, with a notice, and the
        // readable entry kept=1 must survive.
        QTest::newRow("an unreadable line")
            << QByteArray("new one\n") << "[General]\nno equals sign\nkept=1\n"
            << 0 << "held lines that could not be read";
        // The length is given because the literal holds a NUL: 8 counts "new", the NUL, "one" and
        // the line feed, where a plain C string would end after 3.
        QTest::newRow("a NUL in the password") << QByteArray("new\0one\n", 8) << "" << 1 << "NUL character";
    }

    void passwordStore()
    {
        QFETCH(QByteArray, password);
        // Hides the member of the same name inside this function; settingsFile() still uses the
        // member's folder.
        QFETCH(QString, settings);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        // init() has emptied the settings folder, so the subfolder must be made before a file or
        // link can be put there.
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
        const QString other = scratch->filePath(QStringLiteral("other.ini"));
        write(other, "[General]\nsomebody=else\n");
        if (settings == QLatin1String("link"))
            QVERIFY(QFile::link(other, settingsFile()));
        else if (!settings.isEmpty())
            write(settingsFile(), settings.toUtf8());

        const Run changed = run({"--set-password"}, password);
        QCOMPARE(changed.exitCode, exitCode);
        QVERIFY2(changed.err.contains(said.toUtf8()), changed.err.constData());
        // Nothing is written through a link, and success is said only when the hash is stored.
        QCOMPARE(contentOf(other), QByteArray("[General]\nsomebody=else\n"));
        // Holds in both directions: exit code 0 requires the entry to be there, any other code
        // requires it to be absent.
        QCOMPARE(contentOf(settingsFile()).contains("managementPassword"), exitCode == 0);
        // Only the row that succeeds starts with a kept=1 entry.
        if (exitCode == 0)
            QVERIFY(contentOf(settingsFile()).contains("kept=1"));
    }
};

// The test only starts another program and reads files, so it needs no display.
QTEST_GUILESS_MAIN(TestQuizCommandLine)
#include "tst_quizcommandline.moc"
