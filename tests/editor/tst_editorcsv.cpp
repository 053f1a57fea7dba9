// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/csv/bankmerge.h"
#include "editor/csv/csvmanager.h"
#include "editor/csv/examplefiles.h"
#include "editor/model/modell.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizcsvwriter.h"
#include "quiz/core/quizresources.h"
#include "tests/editor/bankdump.h"
#include "tests/editor/samplebank.h"
#include "tests/support/scratchdirectory.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Tests how question files are read into category lists, how the example files are written, and
// whether both exports survive the way back. Typically a test puts bytes into a file in a fresh
// scratch directory, hands its name to CSVManager, and reads the outcome from two signal spies,
// one for imported data and one for an error text. summary() flattens the imported tree to lines,
// so a whole import can be compared with one string list. The two round trips go further: they
// save a bank through Modell, and the second reads the saved file again through DatabaseLumoraApp.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // An unreadable file yields a text instead of an empty array, so a failed comparison shows the
    // cause in its output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// Replaces whatever the file held, since WriteOnly truncates. The bytes are on disk when this
// returns, because the QFile closes as it goes out of scope. A failed open marks the test as
// failed but returns only from this helper; the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A line of the editor's layout for one block: code, category, question, right answer and explanation,
// three wrong answers with explanations, placeholder.
QByteArray block(const QByteArray &category, const QByteArray &question)
{
    // The separator at the end lets a second block follow directly: a block fills 12 fields, so
    // the next one starts at index 12. The placeholder is not needed in the last block, so one
    // language takes 11 fields and two take 12 + 11 = 23, the numbers in the error messages below.
    return "XX;" + category + ';' + question + ";Right;Why;Wrong1;E1;Wrong2;E2;Wrong3;E3;||||||||||||;";
}

// A question of the quiz application's layout, as its export writes it.
QByteArray quizAppQuestion(const QByteArray &category, const QByteArray &question)
{
    // Six lines of three fields, one field per language: category, question, four answers. The
    // first answer has three more fields for its explanations, and it is these that mark an answer
    // as right.
    return category + ';' + category + " EN;" + category + " EE\r\n" + question + ';' + question + " EN;" +
           question +
           " EE\r\nRight;Right EN;Right EE;Weil;Because;Sest\r\nWrong1;Wrong1 EN;Wrong1 EE\r\nWrong2;Wrong2 "
           "EN;Wrong2 "
           "EE\r\nWrong3;Wrong3 EN;Wrong3 EE\r\n";
}

// The categories of an import, one line per element: texts as "langId:text", explanations after "/".
QStringList summary(const QList<Category> &categories)
{
    // Keeps the order of the list and the language ids, so a text that is swapped, missing or
    // doubled changes the line. An empty list gives an empty string, an empty text still gives
    // "1:".
    auto texts = [](const LanguageTexts &list) {
        QStringList parts;
        for (const LanguageText &text : list)
            parts << QStringLiteral("%1:%2").arg(text.langId).arg(text.text);
        return parts.join(QLatin1Char('|'));
    };
    QStringList lines;
    for (const Category &category : categories) {
        // The indent tells the levels apart: none for a category, one space for a question, two
        // for an answer. editorLayout() relies on this to drop the answers.
        lines << QStringLiteral("C ") + texts(category.texts);
        for (const Question &question : category.questions) {
            lines << QStringLiteral(" Q ") + texts(question.texts);
            for (const Answer &answer : question.answers) {
                // Texts and explanations go in through one arg() call with two values, so a "%3"
                // inside a text would not be taken for a place marker. An answer without
                // explanations ends in "/ ", with the space.
                lines << QStringLiteral("  %1 %2 / %3")
                             .arg(answer.isTrue() ? QLatin1Char('+') : QLatin1Char('-'))
                             .arg(texts(answer.texts), texts(answer.explanations));
            }
        }
    }
    return lines;
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so no row sees
// files or signals of the row before it.
class TestEditorCsv : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> scratch;
    // Declared after the scratch directory, and released before it in cleanup().
    std::unique_ptr<CSVManager> manager;
    // Records gainedNewData; the first argument holds the imported bank as a UserDataBase.
    std::unique_ptr<QSignalSpy> imported;
    // Records convertionError; the first argument is the message for the user.
    std::unique_ptr<QSignalSpy> failed;

    // The categories of the one import since the last call.
    QList<Category> importedCategories()
    {
        // No import and more than one both give an empty list, which then fails the comparison
        // with the expected content.
        if (imported->count() != 1)
            return {};
        // takeFirst() removes the record from the spy, so a second call without a new import
        // returns an empty list.
        return imported->takeFirst().first().value<UserDataBase>().categories;
    }

    // Returns the path really written, which may have gained a suffix. On failure it returns the
    // error text in place of the path, so the text turns up in the output of the test that uses
    // it.
    QString writeExample(ExampleFiles::Example example)
    {
        const QString path = scratch->filePath(QStringLiteral("example"));
        // The SQL example is refused when its target exists, so an earlier copy has to go before
        // the same test can write it again.
        QFile::remove(ExampleFiles::targetFor(example, path));
        const QString failure = ExampleFiles::write(example, path);
        return failure.isEmpty() ? ExampleFiles::targetFor(example, path) : failure;
    }

private slots:
    void initTestCase()
    {
        // The spies store signal arguments as QVariant, which needs the type to be known to the
        // meta-object system before the first signal is recorded.
        qRegisterMetaType<UserDataBase>();
        initQuizResources();
    }

    void init()
    {
        scratch = std::make_unique<ScratchDirectory>();
        manager = std::make_unique<CSVManager>();
        // The spies are built after the manager they listen to. Assigning them here also discards
        // the records of the previous test.
        imported = std::make_unique<QSignalSpy>(manager.get(), &CSVManager::gainedNewData);
        failed = std::make_unique<QSignalSpy>(manager.get(), &CSVManager::convertionError);
    }

    void cleanup()
    {
        // The manager goes first, so that it no longer exists when the directory with its files is
        // released.
        manager.reset();
        scratch.reset();
    }

    void singleLanguageExampleIntoLanguage2()
    {
        // The language id comes from the caller, not from the file: the same file read with 1
        // would give the same lines with "1:" in front of each text.
        manager->openCSVFileAt(writeExample(ExampleFiles::Example::SingleLanguageCsv), 2);
        QCOMPARE(summary(importedCategories()),
                 (QStringList{"C 2:English", " Q 2: SAMPLE TEXT ", "  + 2:Answer1 (right) / 2:Explanation",
                              "  - 2:Answer 2 wrong / 2:Explanation", "  - 2:Answer 3 wrong / 2:Explanation",
                              "  - 2:Answer 4 wrong / 2:Explanation"}));
    }

    void multiLanguageExampleWithThreeLanguages()
    {
        // The ids are given to the blocks of a line in order: the first block becomes language 1,
        // the second 2, the third 3.
        manager->openCSVFileAt(writeExample(ExampleFiles::Example::MultiLanguageCsv), QList<qint64>{1, 2, 3});
        const QList<Category> categories = importedCategories();
        QCOMPARE(categories.size(), 2);
        const QStringList lines = summary(categories);
        QCOMPARE(lines.at(0), QStringLiteral("C 1:Deutsch|2:English|3:ESTONIA"));
        // The example holds this "ä" as the single byte E4, which is not valid UTF-8, so the line
        // also proves that a Latin-1 file is decoded correctly.
        QCOMPARE(lines.at(2), QStringLiteral("  + 1:Antwort1 richtig|2:Answer1 (right)|3:AnswerOne in EE / "
                                             "1:Erklärung|2:Explanation|3:Explanation in EE"));
        // A category with one question takes 1 + 1 + 4 = 6 lines, so index 6 is the second
        // category. Its empty fields are kept as empty texts, not dropped.
        QCOMPARE(lines.at(6), QStringLiteral("C 1:|2:|3:")); // the line of empty fields
        for (const Category &category : categories) {
            // Imported entries have to be marked New, down from the category, and each answer has
            // to hold one text for each of the three languages.
            QCOMPARE(category.state, int(New));
            for (const Answer &answer : category.questions.first().answers)
                QCOMPARE(answer.texts.size(), 3);
        }
    }

    void editorLayout_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<qint64>>("languages");
        QTest::addColumn<QStringList>("categoriesAndQuestions");
        const QByteArray header = "header\r\n";
        // Q3 joins the first "Tiere" although "Pflanzen" stands between them. Categories keep the
        // order in which their names first appear, and "tiere" is a name of its own.
        QTest::newRow("equal names merge, case-sensitively")
            << header + block("Tiere", "Q1") + "\r\n" + block("Pflanzen", "Q2") + "\r\n" +
                   block("Tiere", "Q3") + "\r\n" + block("tiere", "Q4") + "\r\n"
            << QList<qint64>{1} << QStringList{"C 1:Tiere", " Q 1:Q1",   " Q 1:Q3", "C 1:Pflanzen",
                                               " Q 1:Q2",   "C 1:tiere", " Q 1:Q4"};
        // The shortest line that is accepted: the placeholder and the separator after it are left
        // out.
        QTest::newRow("11 fields are enough") << header + "XX;Eleven;Q;R;E;W1;E1;W2;E2;W3;E3\r\n"
                                              << QList<qint64>{1} << QStringList{"C 1:Eleven", " Q 1:Q"};
        // Inside quotes a semicolon and a line break belong to the text, and a doubled quote
        // stands for one. The file also ends without a line end.
        QTest::newRow("quoted separators, quotes and line breaks")
            << header + block("\"Tiere; Haustiere\"", "\"Wer sagt \"\"Wau\"\"?\r\nUnd wer \"\"Miau\"\"?\"")
            << QList<qint64>{1}
            << QStringList{"C 1:Tiere; Haustiere", " Q 1:Wer sagt \"Wau\"?\r\nUnd wer \"Miau\"?"};
        // One file with LF, CRLF, an empty line, a lone CR and no line end at the last line. Each
        // of the four questions has to arrive, and the empty line has to be skipped without an
        // error.
        QTest::newRow("mixed line ends and empty lines")
            << QByteArray("header\n") + block("Tiere", "Q1") + "\r\n\r\n" + block("Tiere", "Q2") + "\n" +
                   block("Pflanzen", "Q3") + "\r" + block("Pflanzen", "Q4")
            << QList<qint64>{1}
            << QStringList{"C 1:Tiere", " Q 1:Q1", " Q 1:Q2", "C 1:Pflanzen", " Q 1:Q3", " Q 1:Q4"};
        // With one id the second block is ignored, not refused. The id 4 shows that the number is
        // taken over as given.
        QTest::newRow("two blocks, one language: block 0 only")
            << header + block("Tiere", "Q1") + block("Animals", "Q1 EN") + "\r\n"
            << QList<qint64>{4} << QStringList{"C 4:Tiere", " Q 4:Q1"};
        // "Tiere" matches the first category in language 1, but "Beasts" does not match "Animals"
        // in language 2. So the second line is split: Q2 goes below Tiere with its language 1 text
        // alone, and Q2 EN goes below a new category that has only language 2.
        QTest::newRow("two blocks that diverge: nothing doubled below a copy")
            << header + block("Tiere", "Q1") + block("Animals", "Q1 EN") + "\r\n" + block("Tiere", "Q2") +
                   block("Beasts", "Q2 EN") + "\r\n"
            << QList<qint64>{1, 2}
            << QStringList{"C 1:Tiere|2:Animals", " Q 1:Q1|2:Q1 EN", " Q 1:Q2", "C 2:Beasts", " Q 2:Q2 EN"};
        QTest::newRow("lines ending in LF alone") << QByteArray("header\n") + block("Tiere", "Q1") + "\n"
                                                  << QList<qint64>{1} << QStringList{"C 1:Tiere", " Q 1:Q1"};
    }

    void editorLayout()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<qint64>, languages);
        QFETCH(QStringList, categoriesAndQuestions);
        writeFile(QStringLiteral("import.csv"), file);
        manager->openCSVFileAt(QStringLiteral("import.csv"), languages);
        QStringList shown;
        for (const QString &line : summary(importedCategories())) {
            // Leaves category and question lines, as the answers are the same in every block that
            // block() builds.
            if (!line.startsWith(QLatin1String("  ")))
                shown << line;
        }
        QCOMPARE(shown, categoriesAndQuestions);
    }

    void everyAnswerOfATwoBlockFileHasOneTextPerLanguage()
    {
        // All five lines name the same category in both blocks, so they merge into one. The exact
        // count of 2 catches a merge that adds the texts of a later line to answers already there.
        // The English question text is the same each time, and still five questions remain.
        QByteArray file = "header\r\n";
        for (int i = 0; i < 5; ++i)
            file += block("Tiere", "Q" + QByteArray::number(i)) + block("Animals", "Q EN") + "\r\n";
        writeFile(QStringLiteral("import.csv"), file);
        manager->openCSVFileAt(QStringLiteral("import.csv"), QList<qint64>{1, 2});
        const QList<Category> categories = importedCategories();
        QCOMPARE(categories.size(), 1);
        QCOMPARE(categories.first().questions.size(), 5);
        for (const Question &question : categories.first().questions) {
            for (const Answer &answer : question.answers) {
                QCOMPARE(answer.texts.size(), 2);
                QCOMPARE(answer.explanations.size(), 2);
            }
        }
    }

    void quizAppLayout()
    {
        // Thirteen lines: two groups of six, and the line after the export's last LF.
        QByteArray file = quizAppQuestion("Tiere", "Wer bellt?") + quizAppQuestion("Tiere", "Wer miaut?");
        // Gives Wrong1 of the first question explanations, which makes it a second right answer.
        // The pattern runs on into "Wer miaut?", so only the first question can match.
        file.replace(
            "Right;Right EN;Right EE;Weil;Because;Sest\r\nWrong1;Wrong1 EN;Wrong1 EE\r\nWrong2;Wrong2 EN;"
            "Wrong2 EE\r\nWrong3;Wrong3 EN;Wrong3 EE\r\nTiere;Tiere EN;Tiere EE\r\nWer miaut?",
            "Right;Right EN;Right EE;Weil;Because;Sest\r\nWrong1;Wrong1 EN;Wrong1 EE;x;y;z\r\nWrong2;Wrong2 "
            "EN;Wrong2 EE\r\nWrong3;Wrong3 EN;Wrong3 EE\r\nTiere;Tiere EN;Tiere EE\r\nWer miaut?");
        // Takes the explanations from the second question and leaves it without a right answer.
        // This has to come after the replacement above: the first question's Wrong1 line now goes
        // on with ";x;y;z" and no longer matches, whereas in the other order both questions would
        // lose their explanations.
        file.replace("Right;Right EN;Right EE;Weil;Because;Sest\r\nWrong1;Wrong1 EN;Wrong1 EE\r\n",
                     "Right;Right EN;Right EE\r\nWrong1;Wrong1 EN;Wrong1 EE\r\n");
        writeFile(QStringLiteral("quiz.csv"), file + "\n");
        // The ids are out of order on purpose: column one becomes language 3, column two 1 and
        // column three 2, and the texts stay in column order.
        manager->openAlternativeCSVFileAt(QStringLiteral("quiz.csv"), {3, 1, 2});
        // The answers right as the file marks them (with explanations), the same category named alike.
        QCOMPARE(summary(importedCategories()),
                 (QStringList{
                     "C 3:Tiere|1:Tiere EN|2:Tiere EE", " Q 3:Wer bellt?|1:Wer bellt? EN|2:Wer bellt? EE",
                     "  + 3:Right|1:Right EN|2:Right EE / 3:Weil|1:Because|2:Sest",
                     "  + 3:Wrong1|1:Wrong1 EN|2:Wrong1 EE / 3:x|1:y|2:z",
                     "  - 3:Wrong2|1:Wrong2 EN|2:Wrong2 EE / ", "  - 3:Wrong3|1:Wrong3 EN|2:Wrong3 EE / ",
                     " Q 3:Wer miaut?|1:Wer miaut? EN|2:Wer miaut? EE",
                     "  - 3:Right|1:Right EN|2:Right EE / ", "  - 3:Wrong1|1:Wrong1 EN|2:Wrong1 EE / ",
                     "  - 3:Wrong2|1:Wrong2 EN|2:Wrong2 EE / ", "  - 3:Wrong3|1:Wrong3 EN|2:Wrong3 EE / "}));
    }

    void quizAppFileNeedsThreeLanguages()
    {
        writeFile(QStringLiteral("quiz.csv"), quizAppQuestion("Tiere", "Wer bellt?"));
        // This signal has its own spy because the fixture watches only success and conversion
        // errors.
        QSignalSpy tooFew(manager.get(), &CSVManager::tooFewLanguages);
        manager->openAlternativeCSVFileAt(QStringLiteral("quiz.csv"), {1, 2});
        QCOMPARE(tooFew.count(), 1);
        // Two ids were given, and the signal's argument is 2.
        QCOMPARE(tooFew.first().first().toInt(), 2);
        QCOMPARE(importedCategories().size(), 0);
    }

    // A line that does not fit refuses the whole file, naming its line.
    void linesThatDoNotFitRefuseTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<qint64>>("languages"); // three for the quiz application's layout
        QTest::addColumn<QString>("message");
        const QByteArray header = "header\r\n";
        const QList<qint64> one{1};
        const QList<qint64> quizApp{1, 2, 3};
        QTest::newRow("10 fields")
            << header + block("Tiere", "Q1") + "\r\nXX;Ten;Q;R;E;W1;E1;W2;E2;W3\r\n"
            << one << "import.csv, line 3: 10 fields, but a question of 1 language(s) needs 11";
        QTest::newRow("second block cut short")
            << header + block("Tiere", "Q1") + block("Animals", "Q1 EN") + "\r\n" + block("Tiere", "Q2") +
                   "XX;Beasts\r\n"
            << QList<qint64>{1, 2}
            << "import.csv, line 3: 14 fields, but a question of 2 language(s) needs 23";
        // No later quote closes the field, so it runs to the end of the file. The message names
        // the line where the quote opens, not the last line.
        QTest::newRow("quote left open")
            << header + block("Tiere", "\"Q1") + "\r\n" + block("Tiere", "Q2") + "\r\n"
            << one << "import.csv, line 2: a quoted field starts on this line and is never closed.";
        // The NUL is built as an array of length 1, because a string literal would end at it.
        QTest::newRow("NUL byte") << header + block("Tiere", "Q1") + "\r\n" + QByteArray(1, '\0') + "x" << one
                                  << "import.csv, line 3: the file holds a NUL character";
        QTest::newRow("damaged UTF-8")
            << header + block("L\xC3\xA4nder", "Q1") + "\r\n" + block("L\xC3nder", "Q2") << one
            << "import.csv, line 3: the file is UTF-8 with a damaged character there.";
        QTest::newRow("quiz-app group cut short")
            << quizAppQuestion("Tiere", "Q1") + "\r\n" + quizAppQuestion("Tiere", "Q2").left(60) << quizApp
            << "import.csv, line 8: the file ends after 3 of the 6 lines of this question.";
        // Wrong2 is the fifth line of the group. Its three fields and the four added make 7, which
        // is neither of the two allowed counts.
        QTest::newRow("quiz-app line of 7 fields")
            << QByteArray(quizAppQuestion("Tiere", "Q1")).replace("Wrong2 EE", "Wrong2 EE;x;y;z;w") << quizApp
            << "import.csv, line 5: 7 fields. A line needs 3 fields, or 6 for a right answer.";
    }

    void linesThatDoNotFitRefuseTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<qint64>, languages);
        QFETCH(QString, message);
        writeFile(QStringLiteral("import.csv"), file);
        // The number of languages chooses the reader, so a row for the editor's layout must not
        // use three languages here.
        if (languages.size() == 3)
            manager->openAlternativeCSVFileAt(QStringLiteral("import.csv"), languages);
        else
            manager->openCSVFileAt(QStringLiteral("import.csv"), languages);
        QCOMPARE(imported->count(), 0);
        QCOMPARE(failed->count(), 1);
        const QString said = failed->first().first().toString();
        // Compares the start only, so a message may go on with advice after the part that names
        // line and cause.
        QVERIFY2(said.startsWith(message), qPrintable(said));
    }

    void unreadableFilesAreReported_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("quizApp");
        QTest::addColumn<QString>("message");
        // The first line is always taken as the header. A file that starts with its only question
        // would seem empty, so it gets a message of its own.
        QTest::newRow("a question alone, where the header belongs")
            << block("Tiere", "Q1") << false
            << "import.csv, line 1: this line holds a question where the header row belongs, which is never "
               "read. "
               "Add the header row (COUNTRYCODE;CATEGORY;QUESTION;...) above it, as the example files have "
               "it.";
        QTest::newRow("the header alone")
            << QByteArray("COUNTRYCODE;CATEGORY;QUESTION") << false << "Is the File Empty?";
        QTest::newRow("quiz-app file of five lines")
            << QByteArray("a\r\nb\r\nc\r\nd\r\ne") << true
            << "import.csv, line 1: the file ends after 5 of the 6 lines of this question.";
        // For this layout a line of separators alone counts as empty too, so nothing is left to
        // read.
        QTest::newRow("quiz-app file of empty lines")
            << QByteArray("\r\n;;\r\n\n") << true << "Is the File Empty?";
        // Two values of the file column are signs for the test itself: empty bytes ask for a
        // folder, and "huge" in the next row for a file of 3 GiB.
        QTest::newRow("a folder, not a file") << QByteArray() << false << "File is still in use?!";
        QTest::newRow("3 GiB") << QByteArray("huge") << false
                               << "import.csv is too large: 3072 MiB, at most 256 MiB can be read.";
    }

    void unreadableFilesAreReported()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, quizApp);
        QFETCH(QString, message);
        const QString path = QStringLiteral("import.csv");
        if (file.isEmpty()) {
            // Opening a folder as a file fails, which stands in for any file that cannot be
            // opened.
            QVERIFY(QDir().mkdir(path));
        } else if (file == "huge") {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // The constant has to be 64 bits wide, since 3 << 30 is 3221225472 and exceeds a
            // 32-bit int. Divided by 1 MiB it gives the 3072 in the message.
            QVERIFY(huge.resize(Q_INT64_C(3) << 30)); // sparse: costs no disk
        } else {
            writeFile(path, file);
        }
        if (quizApp)
            manager->openAlternativeCSVFileAt(path, {1, 2, 3});
        else
            manager->openCSVFileAt(path, 1);
        // The count is checked before first() is called, which must not be done on an empty list.
        // Unlike in the test above, the message has to match in full.
        QCOMPARE(failed->count(), 1);
        QCOMPARE(failed->first().first().toString(), message);
        QCOMPARE(imported->count(), 0);
    }

    void readOnlyFileImports()
    {
        QFile file(writeExample(ExampleFiles::Example::SingleLanguageCsv));
        // With the write permission gone, an import that opened the file for reading and writing
        // would fail.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
        // The permission is tried out first: if writing is still possible, the test could not tell
        // the two ways of opening apart.
        if (file.open(QIODevice::ReadWrite))
            QSKIP("file permissions do not bind for this user (root)");
        manager->openCSVFileAt(file.fileName(), 1);
        QCOMPARE(failed->count(), 0);
        QCOMPARE(importedCategories().size(), 1);
    }

    void mergeAppendsAndAlignsWithTheSavedLanguages()
    {
        UserDataBase bank;
        for (int id = 1; id <= 4; ++id)
            bank.languages << languageType(id, QStringLiteral("L%1").arg(id));
        Category stored = newCategory(1, QStringLiteral("Stored"));
        // Cuts the category down to two texts, so the merge has to fill language 3 as well as
        // language 4.
        stored.texts = {stored.texts.at(0), stored.texts.at(1)}; // no text in language 3
        bank.categories << stored;
        // This local bank hides the fixture's spy of the same name until the end of the test.
        UserDataBase imported;
        imported.categories << newCategory(1, QStringLiteral("Stored")); // same name: not matched
        combineImported(bank, imported.categories);
        QCOMPARE(bank.categories.size(), 2);
        // Both the stored and the appended category need a text in each of the four languages,
        // with the sample text in the gaps. The added texts are marked New down to the answers.
        for (const Category &category : bank.categories) {
            QCOMPARE(category.texts.size(), 4);
            QCOMPARE(category.texts.at(3).text, QStringLiteral(" SAMPLE TEXT "));
            QCOMPARE(category.questions.first().answers.first().texts.at(3).state, int(New));
        }
        QCOMPARE(bank.categories.first().texts.at(2).text, QStringLiteral(" SAMPLE TEXT "));
    }

    void examplesAreWrittenByteForByte_data()
    {
        // The enum value travels as an int, so it needs no metatype of its own, and is cast back
        // in the test.
        QTest::addColumn<int>("example");
        QTest::addColumn<QString>("resource");
        QTest::newRow("single language")
            << int(ExampleFiles::Example::SingleLanguageCsv) << ":/examples/file.csv";
        QTest::newRow("multi-language")
            << int(ExampleFiles::Example::MultiLanguageCsv) << ":/examples/file_multiLang.csv";
        QTest::newRow("SQL") << int(ExampleFiles::Example::Sql) << ":/examples/file_database.sql";
    }

    void examplesAreWrittenByteForByte()
    {
        QFETCH(int, example);
        QFETCH(QString, resource);
        const auto which = ExampleFiles::Example(example);
        const QString target = ExampleFiles::targetFor(which, scratch->filePath(QStringLiteral("example")));
        // If the old content were not cut off, its rest would follow the example and the
        // comparison would fail. The SQL example refuses an existing file, so for it the target is
        // removed again.
        writeFile(target, QByteArray(10000, 'x')); // longer than any example
        if (which == ExampleFiles::Example::Sql)
            QFile::remove(target);
        // An empty string means success; otherwise it would be the error text.
        QCOMPARE(ExampleFiles::write(which, scratch->filePath(QStringLiteral("example"))), QString());
        QCOMPARE(bytesOf(target), bytesOf(resource));
    }

    void exampleBytesAreThoseOfTheFormats()
    {
        const QByteArray single = bytesOf(writeExample(ExampleFiles::Example::SingleLanguageCsv));
        QVERIFY(single.endsWith(";||||||||||||;\r\n"));
        // Two line ends: the header and a single question.
        QCOMPARE(single.count("\r\n"), 2);
        const QByteArray multi = bytesOf(writeExample(ExampleFiles::Example::MultiLanguageCsv));
        QVERIFY(multi.contains("Erkl\xE4rung")); // ISO 8859-1
        QVERIFY(multi.endsWith(" " + QByteArray(37, ';') + "\r\n"));
        const QByteArray sql = bytesOf(writeExample(ExampleFiles::Example::Sql));
        QVERIFY(sql.endsWith("\r\n);"));
        QVERIFY(sql.contains("'Internetkriminalit\xC3\xA4t'")); // UTF-8
        QVERIFY(!sql.contains("\r\n\n") && !sql.contains(QByteArray("\n").prepend('x')));
    }

    void sqlExampleCreatesTheTemplateSchema()
    {
        const QString script = QString::fromUtf8(bytesOf(writeExample(ExampleFiles::Example::Sql)));
        {
            // The block ends the life of db and of the queries before removeDatabase(), since Qt
            // warns when a connection is removed while still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("example"));
            db.setDatabaseName(scratch->filePath(QStringLiteral("example.sqlite")));
            QVERIFY(db.open());
            // The SQLite driver runs one statement per exec(), so the script is cut at its empty
            // lines. An empty line within a statement would break it in two.
            for (const QString &statement : script.split(QStringLiteral("\r\n\r\n")))
                QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("example"));
        Modell model;
        // Opening the result through the editor's own model shows that the tables fit what it
        // reads, beyond being valid SQL.
        model.openDatabase(scratch->filePath(QStringLiteral("example.sqlite")));
        QVERIFY(model.isOpen());
        QCOMPARE(model.getUserDataBase()->languages.size(), 3);
    }

    void exampleSuffixes_data()
    {
        QTest::addColumn<int>("example");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        const int single = int(ExampleFiles::Example::SingleLanguageCsv);
        const int multi = int(ExampleFiles::Example::MultiLanguageCsv);
        const int sql = int(ExampleFiles::Example::Sql);
        QTest::newRow("single, no suffix") << single << "a"
                                           << "a.csv";
        QTest::newRow("single, .csv") << single << "a.csv"
                                      << "a.csv";
        // For the single-language example only the lower-case suffix counts, so ".CSV" gets
        // another one; the multi-language example accepts both.
        QTest::newRow("single, .CSV") << single << "a.CSV"
                                      << "a.CSV.csv";
        // The suffix is searched in the whole path, so a folder name that contains it is enough
        // and nothing is appended.
        QTest::newRow("single, .csv in a folder name") << single << "x.csv/a"
                                                       << "x.csv/a";
        QTest::newRow("multi, .CSV") << multi << "a.CSV"
                                     << "a.CSV";
        QTest::newRow("multi, no suffix") << multi << "a"
                                          << "a.csv";
        QTest::newRow("SQL, .SQL") << sql << "a.SQL"
                                   << "a.SQL";
        // Only all lower or all upper case is recognised, so the comparison is not simply
        // case-insensitive.
        QTest::newRow("SQL, .Sql") << sql << "a.Sql"
                                   << "a.Sql.sql";
    }

    void exampleSuffixes()
    {
        QFETCH(int, example);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(ExampleFiles::targetFor(ExampleFiles::Example(example), chosen), written);
    }

    void exampleFailuresAreSaid()
    {
        // An existing SQL file must be left as it is, which the byte comparison below confirms,
        // while an existing CSV file is replaced.
        writeFile(QStringLiteral("mine.sql"), "my database script");
        QVERIFY(ExampleFiles::write(ExampleFiles::Example::Sql, QStringLiteral("mine.sql"))
                    .contains(QStringLiteral("already exists")));
        QCOMPARE(bytesOf(QStringLiteral("mine.sql")), QByteArray("my database script"));
        QVERIFY(ExampleFiles::write(ExampleFiles::Example::SingleLanguageCsv,
                                    QStringLiteral("no/such/folder/a.csv"))
                    .contains(QStringLiteral("cannot be written")));
    }

    // The editor's export read back by its own import: the same texts, in every language.
    void editorFileRoundTrip()
    {
        Modell editor;
        editor.openDatabase(scratch->filePath(QStringLiteral("bank.sqlite")));
        UserDataBase &bank = *editor.getUserDataBase();
        // The name holds a semicolon and typographic quotes: the first forces quoting in the file,
        // the second cannot be written in Latin-1.
        Category category = newCategory(2, QStringLiteral("Größen; „Maße“"));
        // Index 2 is the text of language 3, as the last check of this test shows. Quotes, a line
        // break and letters beyond Latin-1 meet in one field.
        category.questions[1].texts.setText(2, QStringLiteral("Mis on \"žürii\"?\r\nJa šokk? 5 €"));
        category.questions[1].answers[3].texts.setText(0, QString());
        bank.categories << category;
        QVERIFY(editor.saveChangesToDataBase()); // the empty answer text is no NULL
        editor.exportDataBaseAsCSV(QStringLiteral("export.csv"));
        manager->openCSVFileAt(QStringLiteral("export.csv"), QList<qint64>{1, 2, 3});
        QCOMPARE(failed->count(), 0);
        const QStringList read = summary(importedCategories());
        QStringList stored = summary(editor.getUserDataBase()->categories);
        QCOMPARE(read, stored);
        // Looks for the difficult text itself, as the comparison above would also hold if both
        // sides had lost it.
        QVERIFY(read.join(QLatin1Char('\n')).contains(QStringLiteral("3:Mis on \"žürii\"?\r\nJa šokk? 5 €")));
    }

    // The quiz application's export read by the editor, saved, and seen again by the quiz application;
    // with every character that needs quoting or another encoding than Latin-1.
    void quizAppFileRoundTrip()
    {
        provisionDatabaseFile();
        {
            // The block closes the quiz database before its file is removed and replaced further
            // down.
            DatabaseLumoraApp quiz;
            quiz.beginWrites();
            const qint64 category = quiz.addCategory();
            quiz.setCategoryText(1, category, QStringLiteral("Größen; Maße").toUtf8());
            quiz.setCategoryText(2, category, "Sizes");
            quiz.setCategoryText(3, category, "Suurused");
            const qint64 question = quiz.addQuestion(category);
            for (int lang = 1; lang <= 3; ++lang)
                quiz.setQuestionText(lang, question,
                                     QStringLiteral("Wie \"groß\"\r\nist Tõnis? %1").arg(lang).toUtf8());
            // Answer 0 is the right one and has explanations in languages 2 and 3 only. It has to
            // come back as right although its first explanation is empty, and the bare LF in the
            // others must not become CRLF.
            for (int a = 0; a < 4; ++a) {
                const qint64 answer = quiz.addAnswer();
                for (int lang = 1; lang <= 3; ++lang)
                    quiz.setAnswerText(lang, answer, QStringLiteral("„Vastus“ %1 šž €").arg(a).toUtf8(),
                                       a == 0 && lang > 1 ? QStringLiteral("Erklärung;\n2").toUtf8()
                                                          : QByteArray());
                quiz.setQuestionAnswer(answer, question, a == 0);
            }
            // The writes have to be finished before the export reads them; an empty string means
            // that they succeeded.
            QCOMPARE(quiz.finishWrites(), QString());
            QCOMPARE(QuizCsvWriter::exportAll(QStringLiteral("export.csv"), quiz), QString());
        }
        {
            Modell editor;
            editor.openDatabase(scratch->filePath(QStringLiteral("copy.sqlite")));
            manager->openAlternativeCSVFileAt(QStringLiteral("export.csv"), {1, 2, 3});
            combineImported(*editor.getUserDataBase(),
                            imported->takeFirst().first().value<UserDataBase>().categories);
            QVERIFY(editor.saveChangesToDataBase());
        }
        QVERIFY(QFile::remove(QuizBankAddress::fileName));
        // The bank was saved through scratch->filePath() and is copied by its bare name, so the
        // scratch directory has to be the current one. From here on the quiz application sees what
        // the editor saved.
        QVERIFY(QFile::copy(QStringLiteral("copy.sqlite"), QuizBankAddress::fileName));
        DatabaseLumoraApp quiz;
        const QList<qint64> questions = quiz.getAllQuestionIds();
        // Exactly one question: what was in the provisioned file is gone with it, and the import
        // added nothing twice.
        QCOMPARE(questions.size(), 1);
        QCOMPARE(quiz.getQuestionTextsAt(questions.first()),
                 (QStringList{"Wie \"groß\"\r\nist Tõnis? 1", "Wie \"groß\"\r\nist Tõnis? 2",
                              "Wie \"groß\"\r\nist Tõnis? 3"}));
        QCOMPARE(quiz.getCategoryNamesAt(quiz.getCategoryIdForQuestionId(questions.first())),
                 (QStringList{"Größen; Maße", "Sizes", "Suurused"}));
        QCOMPARE(quiz.getTrueAnswerTextsToQuestionId(questions.first()), QStringList{"„Vastus“ 0 šž €"});
        QCOMPARE(quiz.getFalseAnswerTextsToQuestionId(questions.first()),
                 (QStringList{"„Vastus“ 1 šž €", "„Vastus“ 2 šž €", "„Vastus“ 3 šž €"}));
        QCOMPARE(
            quiz.getExplanationTextsToAnswerId(quiz.getTrueAnswerIdsToQuestionId(questions.first()).first()),
            (QStringList{"", "Erklärung;\n2", "Erklärung;\n2"}));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestEditorCsv)
#include "tst_editorcsv.moc"
