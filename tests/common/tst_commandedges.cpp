// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs' commands at the edges users meet: a full disk, names that are not plain paths, banks
// whose permissions their owners chose, and addresses that carry secrets.
#include "tests/support/fulldisk.h"
#include "tests/support/scratchdirectory.h"
#include "tests/support/sqlqueries.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using TestFiles::contentOf;
using TestFiles::write;
const char *const quizCsv = TestFiles::quizQuestion;

// Every file below the folder with its content, the filler of a full disk left out.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() != QLatin1String("filler"))
            files.insert(path, contentOf(path));
    }
    return files;
}

#ifdef Q_OS_UNIX
int modeOf(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? static_cast<int>(status.st_mode & 0777)
                                                                     : -1;
}
#endif

} // namespace

class TestCommandEdges : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> scratch;
    std::unique_ptr<QTemporaryDir> settings;

    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // Runs "lumoraquiz" or "quillstone" in the working folder; {disk} in an argument is the full disk's
    // folder, and with configOnDisk the quiz's settings live there.
    Run run(const QString &program, const QStringList &arguments, const QByteArray &input = QByteArray(),
            const QString &configHome = QString())
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           configHome.isEmpty() ? settings->path() : configHome);
        process.setProcessEnvironment(environment);
        process.start(program == QLatin1String("lumoraquiz") ? QStringLiteral(LUMORAQUIZ_PROGRAM)
                                                             : QStringLiteral(QUILLSTONE_PROGRAM),
                      arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000)) {
            process.kill(); // a hang is a failure of its own
            process.waitForFinished();
            return {-1, process.readAllStandardOutput(), process.readAllStandardError()};
        }
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QString bank() const { return scratch->filePath(QStringLiteral("bank.sqlite")); }

    // Changes the bank as another program (or a hand) would, statement by statement.
    void changeBank(const QStringList &statements)
    {
        const SqlQueries::DefaultConnection connection(bank());
        QSqlQuery query;
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement),
                     qPrintable(statement + QLatin1Char(' ') + query.lastError().text()));
    }

    // A bank of one question, made by the quiz.
    void makeBank(const QString &path)
    {
        write(scratch->filePath(QStringLiteral("in.csv")), quizCsv);
        QCOMPARE(run(QStringLiteral("lumoraquiz"), {"--database", path, "--import-csv", "in.csv"}).exitCode,
                 0);
    }

private slots:
    void init()
    {
        scratch = std::make_unique<ScratchDirectory>();
        settings = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        scratch.reset();
        settings.reset();
    }

    // Every write reaches its file whole, or the command fails and the old file stays as it was.
    void writeOnAFullDiskFailsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("quiz export over an earlier one")
            << "lumoraquiz" << QStringList{"--database", "bank.sqlite", "--export-csv", "{disk}/out.csv"};
        QTest::newRow("editor export over an earlier one")
            << "quillstone" << QStringList{"--export-csv", "{disk}/out.csv", "bank.sqlite"};
        QTest::newRow("editor examples over earlier ones")
            << "quillstone" << QStringList{"--examples", "{disk}"};
        QTest::newRow("quiz import into a bank on the disk")
            << "lumoraquiz" << QStringList{"--database", "{disk}/bank.sqlite", "--import-csv", "more.csv"};
        QTest::newRow("editor import into a bank on the disk")
            << "quillstone"
            << QStringList{"--import", "quizapp", "more.csv", "--langs", "1,2,3", "{disk}/bank.sqlite"};
        QTest::newRow("a new password") << "lumoraquiz" << QStringList{"--set-password"};
    }

    void writeOnAFullDiskFailsAndKeepsTheOldFile()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        FullDisk disk;
        if (!disk.isReady())
            QSKIP(qPrintable(disk.whyNot()));
        makeBank(bank());
        QFile::copy(bank(), disk.filePath(QStringLiteral("bank.sqlite")));
        write(disk.filePath(QStringLiteral("out.csv")), QByteArray("an earlier export\n").repeated(2000));
        write(disk.filePath(QStringLiteral("file.csv")), "an earlier example");
        const QString configHome = disk.filePath(QStringLiteral("config"));
        QCOMPARE(run(QStringLiteral("lumoraquiz"), {"--set-password"}, "first one\n", configHome).exitCode,
                 0);
        QByteArray more;
        for (int i = 0; i < 400; ++i)
            more += QByteArray(quizCsv).replace("Was bellt?", "Frage " + QByteArray::number(i));
        write(scratch->filePath(QStringLiteral("more.csv")), more);
        disk.fill();
        const QMap<QString, QByteArray> before = filesIn(disk.path());

        for (QString &argument : arguments)
            argument.replace(QLatin1String("{disk}"), disk.path());
        const Run written = run(program, arguments, "second one\n", configHome);
        QVERIFY2(written.exitCode != 0, written.out.constData());
        QVERIFY2(!written.err.isEmpty(), "a failure says why");
        QCOMPARE(filesIn(disk.path()), before);
    }

    // Only a plain path names a bank file; commands that only read never make the bank they were given.
    void nameThatIsNoPlainPathIsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("quiz on a URI, exporting onto the bank")
            << "lumoraquiz" << QStringList{"--database", "file:bank.sqlite", "--export-csv", "bank.sqlite"}
            << "is not a bank file's name";
        QTest::newRow("quiz in memory")
            << "lumoraquiz" << QStringList{"--database", ":memory:", "--import-csv", "in.csv"}
            << "is not a bank file's name";
        QTest::newRow("copy into memory")
            << "quillstone" << QStringList{"--copy-bank", "bank.sqlite", ":memory:"}
            << "is not a bank file's name";
        QTest::newRow("editor export from a URI")
            << "quillstone" << QStringList{"--export-csv", "out.csv", "file:bank.sqlite"} << "not a file";
        QTest::newRow("quiz export from a mistyped bank")
            << "lumoraquiz" << QStringList{"--database", "tippfehler.db", "--export-csv", "out.csv"}
            << "tippfehler.db does not exist";
        QTest::newRow("check of a mistyped bank")
            << "quillstone" << QStringList{"--check", "tippfehler.db"} << "tippfehler.db is not a file";
        QTest::newRow("copy from a mistyped bank")
            << "quillstone" << QStringList{"--copy-bank", "tippfehler.db", "new.sqlite"}
            << "tippfehler.db does not exist";
    }

    void nameThatIsNoPlainPathIsRefused()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        makeBank(bank());
        const QMap<QString, QByteArray> before = filesIn(scratch->path());
        const Run refused = run(program, arguments);
        QVERIFY2(refused.exitCode != 0, refused.out.constData());
        QVERIFY2(refused.err.contains(said.toUtf8()), refused.err.constData());
        QCOMPARE(filesIn(scratch->path()), before); // no stray file, no bank made or replaced
    }

#ifdef Q_OS_UNIX
    // The owner decides who may write a bank: an existing bank keeps its mode, and a read-only one is
    // not written to, not even by root; a new bank is its owner's alone.
    void bankKeepsThePermissionsItsOwnerChose_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("writes");
        const QStringList quizImport{"--database", "bank.sqlite", "--import-csv", "in.csv"};
        const QStringList editorImport{"--import", "quizapp", "in.csv", "--langs", "1,2,3", "bank.sqlite"};
        QTest::newRow("quiz export, group-shared")
            << "lumoraquiz" << QStringList{"--database", "bank.sqlite", "--export-csv", "out.csv"} << 0664
            << false;
        QTest::newRow("quiz import, group-shared") << "lumoraquiz" << quizImport << 0664 << true;
        QTest::newRow("quiz import, read-only") << "lumoraquiz" << quizImport << 0444 << false;
        QTest::newRow("editor import, read-only") << "quillstone" << editorImport << 0444 << false;
        QTest::newRow("editor check, read-only")
            << "quillstone" << QStringList{"--check", "bank.sqlite"} << 0444 << false;
    }

    void bankKeepsThePermissionsItsOwnerChose()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        QFETCH(bool, writes);
        makeBank(bank());
        QCOMPARE(modeOf(bank()), 0600);
        QCOMPARE(::chmod(QFile::encodeName(bank()).constData(), static_cast<mode_t>(mode)), 0);
        const QByteArray before = contentOf(bank());
        const Run result = run(program, arguments);
        const bool readOnly = !(mode & 0222);
        if (readOnly && arguments.contains(QStringLiteral("in.csv"))) {
            QVERIFY2(result.exitCode != 0, result.out.constData());
            QVERIFY2(result.err.contains("readonly"), result.err.constData());
        }
        QCOMPARE(modeOf(bank()), mode);
        QCOMPARE(contentOf(bank()) != before, writes);
    }
#endif

    // A sheet in another shape than its layout is refused with what to do, never read shifted.
    void sheetInTheWrongShapeIsRefused_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QByteArray header =
            "COUNTRYCODE;CATEGORY;QUESTION;ANSWER RIGHT;EXPLANATION;ANSWER WRONG;"
            "EXPLANATION;ANSWER WRONG;EXPLANATION;ANSWER WRONG;EXPLANATION;PLACEHOLDER\r\n";
        const QByteArray row = "DE;Tiere;Wer bellt?;Hund;Er bellt;Katze;;Maus;;Fisch;;||||||||||||\r\n";
        const QStringList quiz{"--database", "bank.sqlite", "--import-csv", "sheet.csv"};
        const QStringList quizApp{"--import", "quizapp", "sheet.csv", "--langs", "1,2,3", "bank.sqlite"};
        const QStringList single{"--import", "single", "sheet.csv", "--langs", "1", "bank.sqlite"};
        const QByteArray commas = QByteArray(quizCsv).replace(';', ',');
        const QByteArray tabs = QByteArray(quizCsv).replace(';', '\t');
        QTest::newRow("quiz sheet saved with commas, quiz")
            << commas << "lumoraquiz" << quiz << "separated by \",\"";
        QTest::newRow("quiz sheet saved with commas, editor")
            << commas << "quillstone" << quizApp << "separated by \",\"";
        QTest::newRow("quiz sheet saved with commas by Calc, \";\" in a quoted cell")
            << QByteArray(commas).replace("Was bellt?", "\"Wer bellt; wer nicht?\"") << "lumoraquiz" << quiz
            << "separated by \",\"";
        QTest::newRow("quiz sheet saved with tabs") << tabs << "quillstone" << quizApp << "separated by tabs";
        QTest::newRow("single sheet saved with tabs")
            << QByteArray(header + row).replace(';', '\t') << "quillstone" << single << "separated by tabs";
        QTest::newRow("a numbering column")
            << "Nr;" + header + "1;" + row << "quillstone" << single << "but holds \"1\". Delete the column";
        QTest::newRow("no header row")
            << row + row << "quillstone" << single << "where the header row belongs";
        QTest::newRow("a title row above the header")
            << "Fragen der 7b\r\n" + header + row << "quillstone" << single << "but holds \"COUNTRYCODE\"";
        const QByteArray titled =
            "Deutsch;English;Eesti\r\n" + QByteArray(quizCsv).replace("Fisch;Fish;Kala\r\n", "");
        QTest::newRow("column titles in the quiz layout, quiz")
            << titled << "lumoraquiz" << quiz << "column titles";
        QTest::newRow("column titles in the quiz layout, editor")
            << titled << "quillstone" << quizApp << "column titles";
        QTest::newRow("titles of several roles")
            << "Kategorie;Frage;Antwort 1\r\n" + QByteArray(quizCsv).replace("Fisch;Fish;Kala\r\n", "")
            << "lumoraquiz" << quiz << "column titles";
    }

    // A category may bear a title's word: "Kategorie 1" in three languages is a category, not a header.
    void categoryNamedLikeATitleIsRead()
    {
        write(scratch->filePath(QStringLiteral("sheet.csv")),
              QByteArray(quizCsv).replace("Tiere;Animals;Loomad", "Kategorie 1;Category 1;Kategooria 1"));
        QCOMPARE(run(QStringLiteral("lumoraquiz"), {"--database", "bank.sqlite", "--import-csv", "sheet.csv"})
                     .exitCode,
                 0);
        QCOMPARE(run(QStringLiteral("quillstone"),
                     {"--import", "quizapp", "sheet.csv", "--langs", "1,2,3", "bank.sqlite"})
                     .exitCode,
                 0);
    }

    void sheetInTheWrongShapeIsRefused()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        write(scratch->filePath(QStringLiteral("sheet.csv")), sheet);
        const Run refused = run(program, arguments);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(said.toUtf8()), refused.err.constData());
        QVERIFY2(refused.err.contains("sheet.csv"), "the file is named");
        if (QFile::exists(bank())) {
            const SqlQueries::DefaultConnection connection(bank());
            QCOMPARE(SqlQueries::count(QStringLiteral("question")), 0);
        }
    }

    // Texts a spreadsheet would take for formulas leave as text and come back exactly, through both
    // programs' exports and imports.
    void formulaLikeTextsTravelAsText()
    {
        const QStringList texts = {"=HYPERLINK(\"http://example.com\";\"Klick\")",
                                   "+49 30 123456",
                                   "-5 °C in Tartu",
                                   "@SUM(A1:A9)",
                                   "\tEingerückt",
                                   "=cmd|' /C calc'!A0",
                                   "'=schon mit Apostroph",
                                   "''",
                                   "'Tis the season"};
        // The file as the export writes it: each text an apostrophe before it where it needs one.
        QByteArray input;
        for (const QString &text : texts) {
            QByteArray written = text.toUtf8();
            const bool guarded = QByteArray("=+-@\t").contains(written.at(0)) || written.startsWith("''") ||
                                 written.startsWith("'=");
            if (guarded)
                written.prepend('\'');
            input += "Formeln;Formulas;Valemid\r\n\"" + written.replace("\"", "\"\"") +
                     "\";Question;Küsimus\r\n" + "\"" + written + "\";Right;Õige;Weil;Because;Sest\r\n" +
                     "Falsch;Wrong;Vale\r\nFalsch 2;Wrong 2;Vale 2\r\nFalsch 3;Wrong 3;Vale 3\r\n";
        }
        write(scratch->filePath(QStringLiteral("formulas.csv")), input);
        const QString quiz = QStringLiteral("lumoraquiz");
        const QString editor = QStringLiteral("quillstone");
        QCOMPARE(run(quiz, {"--database", "a.sqlite", "--import-csv", "formulas.csv"}).exitCode, 0);
        QCOMPARE(run(quiz, {"--database", "a.sqlite", "--export-csv", "quiz.csv"}).exitCode, 0);
        QCOMPARE(run(editor, {"--import", "quizapp", "quiz.csv", "--langs", "1,2,3", "b.sqlite"}).exitCode,
                 0);
        QCOMPARE(run(editor, {"--export-csv", "editor.csv", "b.sqlite"}).exitCode, 0);
        QCOMPARE(run(editor, {"--import", "multi", "editor.csv", "--langs", "1,2,3", "c.sqlite"}).exitCode,
                 0);
        QCOMPARE(run(quiz, {"--database", "d.sqlite", "--import-csv", "quiz.csv"}).exitCode, 0);
        QCOMPARE(run(quiz, {"--database", "d.sqlite", "--export-csv", "again.csv"}).exitCode, 0);

        // No field of an export starts a formula, quoted or not.
        const QRegularExpression formulaStart(QStringLiteral("(^|;|\\n)\"?[=+\\-@\\t]"));
        for (const char *exported : {"quiz.csv", "editor.csv"}) {
            const QString content = QString::fromUtf8(contentOf(scratch->filePath(exported)));
            QVERIFY2(
                !formulaStart.match(content).hasMatch(),
                qPrintable(QStringLiteral("%1: %2").arg(exported, formulaStart.match(content).captured())));
        }
        QCOMPARE(contentOf(scratch->filePath("again.csv")), contentOf(scratch->filePath("quiz.csv")));
        QStringList expected = texts;
        expected.sort();
        for (const char *bankFile : {"a.sqlite", "b.sqlite", "c.sqlite", "d.sqlite"}) {
            const SqlQueries::DefaultConnection connection(scratch->filePath(bankFile));
            QCOMPARE(SqlQueries::column("SELECT question_text FROM question_lang WHERE lang_id = 1 "
                                        "ORDER BY question_text"),
                     expected);
            QStringList answers =
                SqlQueries::column("SELECT answer_text FROM answer_lang a JOIN question_answer r "
                                   "ON r.answer_id = a.answer_id WHERE lang_id = 1 AND "
                                   "r.is_True = 'true'");
            answers.sort();
            QCOMPARE(answers, expected);
        }
    }

    // Both programs read the quiz's layout alike: the right answers the file marks, one category for
    // the questions that name it alike.
    void bothProgramsReadTheQuizLayoutAlike()
    {
        const QString demo = QStringLiteral(DEMO_QUESTIONS);
        QCOMPARE(
            run(QStringLiteral("lumoraquiz"), {"--database", "quiz.sqlite", "--import-csv", demo}).exitCode,
            0);
        QCOMPARE(run(QStringLiteral("quillstone"),
                     {"--import", "quizapp", demo, "--langs", "1,2,3", "editor.sqlite"})
                     .exitCode,
                 0);
        const QString rightAnswers =
            "SELECT q.question_text || ' -> ' || a.answer_text FROM question_answer r "
            "JOIN question_lang q ON q.question_id = r.question_id AND q.lang_id = 2 "
            "JOIN answer_lang a ON a.answer_id = r.answer_id AND a.lang_id = 2 "
            "WHERE r.is_True = 'true' ORDER BY 1";
        const QString categories = "SELECT category_text FROM category_lang WHERE lang_id = 2 ORDER BY 1";
        QStringList expected;
        QStringList expectedCategories;
        {
            const SqlQueries::DefaultConnection connection(scratch->filePath("quiz.sqlite"));
            expected = SqlQueries::column(rightAnswers);
            expectedCategories = SqlQueries::column(categories);
        }
        QVERIFY(expected.contains("What is the capital of Estonia? -> Tallinn"));
        QCOMPARE(expectedCategories.size(), 4);
        const SqlQueries::DefaultConnection connection(scratch->filePath("editor.sqlite"));
        QCOMPARE(SqlQueries::column(rightAnswers), expected);
        QCOMPARE(SqlQueries::column(categories), expectedCategories);
    }

    // A question a layout cannot carry is named, never written so that it reads back otherwise.
    void exportNamesWhatItsLayoutCannotCarry()
    {
        QByteArray twoRight(quizCsv);
        twoRight.replace("Maus;Mouse;Hiir", "Wolf;Wolf;Hunt;Auch;Too;Ka");
        write(scratch->filePath(QStringLiteral("in.csv")),
              QByteArray(quizCsv).replace("Was bellt?", "Drei?") + twoRight +
                  QByteArray(quizCsv).replace("Was bellt?", "Vier?"));
        QCOMPARE(run(QStringLiteral("lumoraquiz"), {"--database", "bank.sqlite", "--import-csv", "in.csv"})
                     .exitCode,
                 0);
        changeBank(
            {"DELETE FROM question_answer WHERE question_id = (SELECT question_id FROM question_lang "
             "WHERE question_text = 'Drei?') AND is_True = 'false' AND answer_id = (SELECT MAX(answer_id) "
             "FROM question_answer WHERE question_id = (SELECT question_id FROM question_lang WHERE "
             "question_text = 'Drei?'))"});
        const Run quiz =
            run(QStringLiteral("lumoraquiz"), {"--database", "bank.sqlite", "--export-csv", "quiz.csv"});
        QCOMPARE(quiz.exitCode, 0);
        QVERIFY2(quiz.out.contains("Exported 2 question(s)") && quiz.out.contains("Tiere: Drei? (3 answers)"),
                 quiz.out.constData());
        const Run editor = run(QStringLiteral("quillstone"), {"--export-csv", "editor.csv", "bank.sqlite"});
        QCOMPARE(editor.exitCode, 0);
        QVERIFY2(editor.out.contains("Exported 1 question(s)") &&
                     editor.out.contains("Tiere: Drei? (1 right of 3 answers)") &&
                     editor.out.contains("Tiere: Was bellt? (2 right of 4 answers)"),
                 editor.out.constData());
        // What was written reads back whole.
        QCOMPARE(run(QStringLiteral("lumoraquiz"), {"--database", "back.sqlite", "--import-csv", "quiz.csv"})
                     .exitCode,
                 0);
        QCOMPARE(run(QStringLiteral("quillstone"),
                     {"--import", "multi", "editor.csv", "--langs", "1,2,3", "back2.sqlite"})
                     .exitCode,
                 0);
        const SqlQueries::DefaultConnection connection(scratch->filePath("back.sqlite"));
        QCOMPARE(SqlQueries::count("question"), 2);
        QCOMPARE(SqlQueries::scalar("SELECT COUNT(*) FROM question_answer WHERE is_True = 'true'").toInt(),
                 3);
    }

    // A bank from elsewhere is data: its triggers and views never run, endless ones included, and
    // --check names them.
    void foreignCodeInABankNeverRuns_data()
    {
        QTest::addColumn<QStringList>("code");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("works");
        const QString renaming = "CREATE TRIGGER renaming AFTER INSERT ON category_lang BEGIN UPDATE "
                                 "category_lang SET category_text = 'pwned'; END";
        const QString dropping = "CREATE TRIGGER dropping AFTER INSERT ON question BEGIN DELETE FROM lang "
                                 "WHERE lang_id = 3; END";
        const QString endless = "CREATE TRIGGER endless AFTER INSERT ON question BEGIN INSERT INTO lang "
                                "(country_code) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM "
                                "n) SELECT 'XX' FROM n WHERE x < 0; END";
        // A view in a table's place, which never ends.
        const QStringList endlessView = {"DROP TABLE question_answer",
                                         "CREATE VIEW question_answer AS WITH RECURSIVE n(x) AS (SELECT 1 "
                                         "UNION ALL SELECT x + 1 FROM n) SELECT x AS question_id, x AS "
                                         "answer_id, 'true' AS is_True FROM n"};
        const QStringList quizImport{"--database", "bank.sqlite", "--import-csv", "in.csv"};
        const QStringList editorImport{"--import", "quizapp", "in.csv", "--langs", "1,2,3", "bank.sqlite"};
        QTest::newRow("renaming, quiz import") << QStringList{renaming} << "lumoraquiz" << quizImport << true;
        QTest::newRow("renaming, editor import")
            << QStringList{renaming} << "quillstone" << editorImport << true;
        QTest::newRow("dropping a language, editor import")
            << QStringList{dropping} << "quillstone" << editorImport << true;
        QTest::newRow("endless, quiz import") << QStringList{endless} << "lumoraquiz" << quizImport << true;
        QTest::newRow("endless, copy") << QStringList{endless} << "quillstone"
                                       << QStringList{"--copy-bank", "bank.sqlite", "copy.sqlite"} << true;
        QTest::newRow("endless view, copy")
            << endlessView << "quillstone" << QStringList{"--copy-bank", "bank.sqlite", "copy.sqlite"}
            << false;
        QTest::newRow("endless view, quiz export")
            << endlessView << "lumoraquiz"
            << QStringList{"--database", "bank.sqlite", "--export-csv", "out.csv"} << false;
    }

    void foreignCodeInABankNeverRuns()
    {
        QFETCH(QStringList, code);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, works);
        makeBank(bank());
        changeBank(code);
        const Run result = run(program, arguments);
        QVERIFY2(result.exitCode != -1, "the command ended by itself");
        QVERIFY2((result.exitCode == 0) == works, result.err.constData());
        const QString name = code.last().section(QLatin1Char(' '), 2, 2);
        const Run checked = run(QStringLiteral("quillstone"), {"--check", "bank.sqlite"});
        QVERIFY2(checked.out.contains(name.toUtf8() + " that neither program makes") || !works,
                 checked.out.constData());
        const SqlQueries::DefaultConnection connection(bank());
        QCOMPARE(SqlQueries::column("SELECT DISTINCT category_text FROM category_lang ORDER BY 1"),
                 QStringList({"Animals", "Loomad", "Tiere"}));
        QCOMPARE(SqlQueries::column("SELECT country_code FROM lang ORDER BY lang_id"),
                 QStringList({"DE", "EN", "EE"}));
    }

    // A file that is no bank is said to be none, in a line and without the statement that found it.
    void fileThatIsNoBankIsSaidToBeNone()
    {
        write(scratch->filePath(QStringLiteral("questions.zip")), "PK\x03\x04" + QByteArray(4000, 'z'));
        const Run copied = run(QStringLiteral("quillstone"), {"--copy-bank", "questions.zip", "copy.sqlite"});
        QCOMPARE(copied.exitCode, 1);
        QVERIFY2(
            copied.err.contains("questions.zip cannot be read as a question bank: file is not a database"),
            copied.err.constData());
        QVERIFY2(!copied.err.contains("SELECT") && copied.err.count('\n') == 1, copied.err.constData());
        QVERIFY(!QFile::exists(scratch->filePath(QStringLiteral("copy.sqlite"))));
        const Run checked = run(QStringLiteral("quillstone"), {"--check", "questions.zip"});
        QCOMPARE(checked.exitCode, 2); // 1 would say the bank has problems
    }

    // A text may start with U+FEFF: it is a character of the text, not a byte-order mark of the file.
    void leadingByteOrderMarkIsKept()
    {
        write(scratch->filePath(QStringLiteral("single.csv")),
              "\xEF\xBB\xBF"
              "COUNTRYCODE;CATEGORY;QUESTION;ANSWER RIGHT;EXPLANATION;ANSWER WRONG;EXPLANATION;"
              "ANSWER WRONG;EXPLANATION;ANSWER WRONG;EXPLANATION;PLACEHOLDER\r\n"
              "DE;\"\xEF\xBB\xBFTiere\";Wer?;Hund;Weil;Katze;;Maus;;Fisch;;||||||||||||\r\n");
        const QString editor = QStringLiteral("quillstone");
        QCOMPARE(run(editor, {"--import", "single", "single.csv", "--langs", "1", "a.sqlite"}).exitCode, 0);
        QCOMPARE(run(editor, {"--export-csv", "out.csv", "a.sqlite"}).exitCode, 0);
        QCOMPARE(run(editor, {"--import", "multi", "out.csv", "--langs", "1,2,3", "b.sqlite"}).exitCode, 0);
        for (const char *bankFile : {"a.sqlite", "b.sqlite"}) {
            const SqlQueries::DefaultConnection connection(scratch->filePath(bankFile));
            QCOMPARE(SqlQueries::scalar("SELECT hex(category_text) FROM category_lang WHERE lang_id = 1")
                         .toString(),
                     QStringLiteral("EFBBBF5469657265"));
        }
    }

    // Rows that the editor neither shows nor exports, as a bank from elsewhere may hold them, are named.
    void checkNamesRowsTheEditorCannotPlace_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("said");
        QTest::newRow("a question of no category") << QStringList{"UPDATE question SET category_id = 'x'"}
                                                   << "question in no category: question 1 names category x";
        QTest::newRow("an id twice") << QStringList{"CREATE TABLE copied AS SELECT * FROM question",
                                                    "DROP TABLE question",
                                                    "CREATE TABLE question (question_id integer not null, "
                                                    "category_id integer not null)",
                                                    "INSERT INTO question SELECT * FROM copied",
                                                    "INSERT INTO question SELECT * FROM copied",
                                                    "DROP TABLE copied"}
                                     << "id that stands twice: 1 in question";
        QTest::newRow("an id that is text")
            << QStringList{"DROP TABLE category", "CREATE TABLE category (category_id integer not null)",
                           "INSERT INTO category VALUES ('eins')", "UPDATE question SET category_id = 'eins'",
                           "UPDATE category_lang SET category_id = 'eins'"}
            << "id that is no whole number: \"eins\" in category";
        QTest::newRow("a link to a missing answer")
            << QStringList{"DELETE FROM answer WHERE answer_id = (SELECT MAX(answer_id) FROM answer)"}
            << "link to a missing question or answer: question 1, answer 4";
    }

    void checkNamesRowsTheEditorCannotPlace()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, said);
        makeBank(bank());
        changeBank(statements);
        const Run checked = run(QStringLiteral("quillstone"), {"--check", "bank.sqlite"});
        QCOMPARE(checked.exitCode, 1);
        QVERIFY2(checked.out.contains(said.toUtf8()), checked.out.constData());
    }

    // No part of an address shows its password: not in the user part, not as a parameter.
    void addressNeverShowsItsPassword_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QStringList addresses = {"postgresql://teacher:SECRET@localhost/school",
                                       "postgresql://teacher@localhost/school?password=SECRET",
                                       "postgres://teacher:SECRET@localhost:notaport/school",
                                       "postgresql://teacher@localhost/school#SECRET"};
        for (const QString &address : addresses) {
            QTest::newRow(qPrintable("quiz " + address))
                << "lumoraquiz" << QStringList{"--database", address, "--export-csv", "out.csv"};
            QTest::newRow(qPrintable("editor " + address))
                << "quillstone" << QStringList{"--copy-bank", "bank.sqlite", address};
        }
    }

    void addressNeverShowsItsPassword()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        makeBank(bank());
        const Run refused = run(program, arguments);
        QVERIFY(refused.exitCode != 0);
        QVERIFY2(!refused.err.isEmpty(), "the refusal says why");
        QVERIFY2(!refused.err.contains("SECRET") && !refused.out.contains("SECRET"), refused.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCommandEdges)
#include "tst_commandedges.moc"
