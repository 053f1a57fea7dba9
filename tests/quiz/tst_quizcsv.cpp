// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/csvfile.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizcsvwriter.h"
#include "quiz/core/quizresources.h"
#include "tests/quiz/questionbank.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/support/spreadsheetfixtures.h"
#include "tests/support/writefault.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <QTextCodec>

#include <memory>

namespace {

const QByteArray oneQuestion = "Tiere;Animals;Loomad\r\n"
                               "Was bellt?;What barks?;Mis haugub?\r\n"
                               "Katze;Cat;Kass\r\n"
                               "Hund;Dog;Koer;Er bellt;It barks;See haugub\r\n"
                               "Maus;Mouse;Hiir\r\n"
                               "Wolf;Wolf;Hunt;Er heult auch;It howls too;See ulub ka\r\n";

// Writes relative to the current directory and returns the name, so a call can stand directly in a
// list of files to read. The QFile goes out of scope on return, which closes and flushes it, so
// the bytes are there for the next reader. If the file cannot be opened, the name comes back
// empty.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return name;
}

QByteArray repeated(const QByteArray &text, int times)
{
    QByteArray result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Splitting at the line feed leaves a carriage return at the end of its piece, so CRLF line ends
// survive. The join puts back the breaks between the pieces and the added line feed closes the
// last one: with 5 lines, oneQuestion loses its "Wolf" line and still ends in CRLF.
QByteArray firstLines(const QByteArray &text, int lines)
{
    return text.split('\n').mid(0, lines).join('\n') + '\n';
}

QString fields(const QStringList &texts)
{
    QStringList written;
    for (const QString &text : texts)
        written << CsvFile::field(text, true);
    return written.join(';');
}

// The export built from the single-element reads, question by question: what the whole-table export
// must equal.
QString exportElementByElement(const DatabaseLumoraApp &db)
{
    QString text;
    for (qint64 questionId : db.getAllQuestionIds()) {
        const QList<qint64> right = db.getTrueAnswerIdsToQuestionId(questionId);
        if (right.size() + db.getFalseAnswerIdsToQuestionId(questionId).size() != 4)
            continue; // six lines a question
        text += fields(db.getCategoryNamesAt(db.getCategoryIdForQuestionId(questionId))) + "\r\n";
        text += fields(db.getQuestionTextsAt(questionId)) + "\r\n";
        // Right answers go first, then the wrong ones, whatever their order in the bank. An answer
        // whose truth value puts it in neither list is left out here and is not counted in the sum
        // of four above.
        for (qint64 answerId : right + db.getFalseAnswerIdsToQuestionId(questionId)) {
            text += fields(db.getAnswerTextsAt(answerId));
            const QStringList explanations = db.getExplanationTextsToAnswerId(answerId);
            // Explanations are written for right answers; any other answer gets one bare separator
            // for each stored explanation. A wrong answer with three explanations therefore ends
            // in ";;;", which reads back as a three-field line and so stays wrong.
            if (right.contains(answerId) && !explanations.isEmpty())
                text += ';' + fields(explanations);
            else
                text += QString(explanations.size(), ';');
            text += "\r\n";
        }
    }
    return text;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a
// data-driven one, so a test starts from a new bank and sees ids counted from 1. The tests mostly
// go through exported() and importFile(), which work on real files in the current directory and
// report failure as text, an empty string meaning success. Functions ending in _data fill the
// table of rows for the test of the same name.
class TestQuizCsv : public QObject
{
    Q_OBJECT

    std::unique_ptr<QuizDatabaseFixture> fixture;
    // Points into the fixture and dangles once the fixture is reset. A test that resets it midway
    // has to call init() before it uses db, exported() or importFile() again.
    DatabaseLumoraApp *db = nullptr;

    // On failure the message is returned in place of the file's bytes, so a failed comparison in
    // the calling test prints the reason for the failed export.
    QByteArray exported()
    {
        const QString failure = QuizCsvWriter::exportAll(QStringLiteral("export.csv"), *db);
        if (!failure.isEmpty())
            return failure.toUtf8();
        QFile file(QStringLiteral("export.csv"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Takes the whole way in: bytes to in.csv, the reader, then the bank. A refused file ends the
    // way early with the reader's description, and nothing reaches the bank. in.csv is overwritten
    // by the next call.
    QString importFile(const QByteArray &bytes)
    {
        const QuizCsvReader::Result read = QuizCsvReader::read({writeFile(QStringLiteral("in.csv"), bytes)});
        if (!read.accepted())
            return read.describe();
        return importQuestions(*db, read.questions);
    }

    // A table name cannot be bound as a query value, so it is put into the statement text. The
    // query runs on Qt's default connection, not through db. A statement that fails gives -1,
    // which keeps it apart from an empty table's 0.
    int count(const char *table)
    {
        QSqlQuery query(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
        return query.next() ? query.value(0).toInt() : -1;
    }

private slots:
    // Runs once, ahead of the first init(), so the resources are set up before any fixture is
    // built.
    void initTestCase() { initQuizResources(); }

    void init()
    {
        // make_unique finishes the new fixture before the assignment destroys an old one. Tests
        // that change banks midway therefore call fixture.reset() first, so that two fixtures
        // never exist side by side.
        fixture = std::make_unique<QuizDatabaseFixture>();
        db = &fixture->database;
    }

    void cleanup() { fixture.reset(); }

    // A row holds the bytes of the chosen files, the expected outcome, the number of questions and
    // the start of the description. The outcome is kept as an int, so the enum needs no
    // registration as a Qt metatype. An empty problem text matches any description.
    void reading_data()
    {
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("problem");
        using O = QuizCsvReader::Outcome;
        // replace() changes the array it is called on, so the rows below edit temporary copies and
        // leave this one whole.
        const QByteArray four = oneQuestion;
        QTest::newRow("one question") << QList<QByteArray>{four} << int(O::Accepted) << 1 << QString();
        QTest::newRow("LF only, no final line end")
            << QList<QByteArray>{QByteArray(four).replace("\r\n", "\n").chopped(1)} << int(O::Accepted) << 1
            << QString();
        // A line of bare separators counts as empty, not as four fields, and empty lines at the
        // end do not begin a seventh line of a question.
        QTest::newRow("empty lines between and after")
            << QList<QByteArray>{four + "\r\n;;;\r\n" + four + "\r\n\r\n"} << int(O::Accepted) << 2
            << QString();
        QTest::newRow("two files of 6 and 12 lines")
            << QList<QByteArray>{four, repeated(four, 2)} << int(O::Accepted) << 3 << QString();
        QTest::newRow("4 fields") << QList<QByteArray>{QByteArray(four).replace("Kass", "Kass;Extra")}
                                  << int(O::WrongFieldCount) << 0 << "file0.csv, line 3: 4 fields";
        // The line becomes "Hund;Dog;Koer;Er bellt;;See haugub". It still has five separators, but
        // an unquoted empty field is not counted, which leaves 5. The same rule lets an exported
        // wrong answer such as "Katze;Cat;Kass;;;" pass as three fields.
        QTest::newRow("right answer missing one explanation")
            << QList<QByteArray>{QByteArray(four).replace("It barks", "")} << int(O::WrongFieldCount) << 0
            << "file0.csv, line 4: 5 fields";
        QTest::newRow("semicolon inside a text")
            << QList<QByteArray>{QByteArray(four).replace("Mis haugub?", "Mis; haugub?")}
            << int(O::WrongFieldCount) << 0 << "file0.csv, line 2: 4 fields";
        // Inside quotes a separator or line break belongs to the text, and a doubled quote stands
        // for one. The file has seven physical lines here but still six rows, hence one question.
        QTest::newRow("quoted texts with separators, quotes and line breaks")
            << QList<QByteArray>{QByteArray(four)
                                     .replace("Mis haugub?", "\"Mis; haugub?\"")
                                     .replace("Er bellt", "\"Er sagt \"\"Wau\"\"\r\nlaut\"")}
            << int(O::Accepted) << 1 << QString();
        // Two quotes mark a field that is there but empty, so the line keeps its six fields. This
        // is how a right answer can carry an empty explanation, in contrast to the row above where
        // the text was simply taken out.
        QTest::newRow("quoted empty explanation counts")
            << QList<QByteArray>{QByteArray(four).replace("It barks", "\"\"")} << int(O::Accepted) << 1
            << QString();
        // The open quote swallows the rest of the file; the message names the line where it
        // starts, not the end of the file.
        QTest::newRow("quote left open")
            << QList<QByteArray>{QByteArray(four).replace("Maus", "\"Maus")} << int(O::Unreadable) << 0
            << "file0.csv, line 5: a quoted field starts on this line and is never closed.";
        QTest::newRow("5 lines") << QList<QByteArray>{firstLines(four, 5)} << int(O::IncompleteQuestion) << 0
                                 << "file0.csv, line 1: the file ends after 5 of the 6 lines";
        // Five lines of one file are not completed by the first line of the next: a question has
        // to lie within one file. The count is 1, from file0.csv alone, since the good question in
        // file2.csv comes after the fault. A refused result can thus still hold questions, so
        // accepted() must be asked before they are used.
        QTest::newRow("5-line file among good ones")
            << QList<QByteArray>{four, firstLines(four, 5), four + firstLines(four, 1)}
            << int(O::IncompleteQuestion) << 1 << "file1.csv, line 1: the file ends after 5";
        QTest::newRow("UTF-8 with one stray byte")
            << QList<QByteArray>{QByteArray(four).replace("Katze", "K\xC3\xA4tze").replace("Maus", "M\xFCus")}
            << int(O::Unreadable) << 0 << "file0.csv, line 5: the file is UTF-8 with a damaged character";
        QTest::newRow("Windows-1252 throughout")
            << QList<QByteArray>{QByteArray(four).replace("Maus", "M\xE4us")} << int(O::Accepted) << 1
            << QString();
        QTest::newRow("UTF-8 with mark")
            << QList<QByteArray>{"\xEF\xBB\xBF" + four} << int(O::Accepted) << 1 << QString();
        QTest::newRow("UTF-16 with mark, 4 fields on line 3")
            << QList<QByteArray>{QTextCodec::codecForName("UTF-16LE")
                                     ->fromUnicode(
                                         QChar(QChar::ByteOrderMark) +
                                         QString::fromUtf8(QByteArray(four).replace("Kass", "Kass;Extra")))}
            << int(O::WrongFieldCount) << 0 << "file0.csv, line 3: 4 fields";
        // Well formed to the eye but no UTF-8: stored as it is, no reader would take the text back.
        QTest::newRow("overlong UTF-8 sequence")
            << QList<QByteArray>{QByteArray(four).replace("Maus", "M\xC3\xA4us\xE0\x80\x80")}
            << int(O::Unreadable) << 0 << "file0.csv, line 5: the file is UTF-8 with a damaged character";
        // An empty choice has an outcome of its own and is not an accepted read of zero questions.
        QTest::newRow("nothing chosen")
            << QList<QByteArray>{} << int(O::NoFileChosen) << 0 << "No file was chosen.";
    }

    void reading()
    {
        QFETCH(QList<QByteArray>, files);
        QFETCH(int, outcome);
        QFETCH(int, questions);
        QFETCH(QString, problem);
        QStringList names;
        // The names file0.csv, file1.csv and so on are the ones the expected messages in
        // reading_data() begin with.
        for (int i = 0; i < files.size(); ++i)
            names << writeFile(QStringLiteral("file%1.csv").arg(i), files.at(i));
        const QuizCsvReader::Result result = QuizCsvReader::read(names);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.questions.size(), questions);
        QVERIFY2(result.describe().startsWith(problem), qPrintable(result.describe()));
        if (result.accepted())
            QCOMPARE(result.questions.size(), questions);
        // Read a piece at a time, as the command line reads files of any size: the same verdict, and the
        // same questions handed on.
        int taken = 0;
        // The callback receives questions while later files are still unread: in the row with the
        // 5-line file it is called once, although the outcome is IncompleteQuestion. Code that
        // stores questions from here must be able to take them back when the final outcome is not
        // Accepted.
        const QuizCsvReader::Result streamed =
            QuizCsvReader::stream(names, [&taken](const QuizCsvQuestion &) { ++taken; });
        QCOMPARE(int(streamed.outcome), outcome);
        QCOMPARE(streamed.describe(), result.describe());
        QCOMPARE(streamed.questionCount, questions);
        QCOMPARE(taken, questions);
    }

    void fileTooLargeToReadIsRefusedByName()
    {
        QFile file(QStringLiteral("huge.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit is reported as 257 MiB, so the size in the message is rounded
        // up; rounded down it would read "256 MiB, at most 256 MiB".
        QVERIFY(file.resize(CsvFile::largestSize + 1)); // sparse: costs no disk
        file.close();
        const QuizCsvReader::Result result = QuizCsvReader::read({file.fileName()});
        QCOMPARE(int(result.outcome), int(QuizCsvReader::Outcome::Unreadable));
        QVERIFY2(
            result.describe().startsWith(QStringLiteral("huge.csv is too large: 257 MiB, at most 256 MiB")),
            qPrintable(result.describe()));
    }

    // One file that cannot be opened refuses the whole choice, even though good.csv before it is
    // complete, and the message names the file at fault.
    void unreadableFileRejectsTheChoice()
    {
        const QuizCsvReader::Result result = QuizCsvReader::read(
            {writeFile(QStringLiteral("good.csv"), oneQuestion), QStringLiteral("missing.csv")});
        QCOMPARE(result.outcome, QuizCsvReader::Outcome::Unreadable);
        QVERIFY(result.describe().startsWith(QStringLiteral("missing.csv: the file cannot be opened")));
    }

    // Rows written out of order, texts missing in a language, NULL explanations, truth values that are
    // neither 'true' nor 'false', a question without answers (which the layout cannot carry).
    void exportEqualsQuestionByQuestionReading()
    {
        // Question 3 has five linked answers: 7 and 8 are 'true', 9 and 13 'false', and 6 is
        // 'TRUE', which counts as neither, so four remain and it is exported. Question 5 likewise
        // keeps 10, 11, 12 and 14 and drops answer 2 with its value 1. Question 4 has no answers
        // and is skipped.
        for (const char *statement : {
                 "INSERT INTO category VALUES (2), (1)",
                 "INSERT INTO category_lang VALUES (2, 3, 'Loodus'), (2, 1, 'Natur'), (1, 2, 'Animals')",
                 "INSERT INTO question VALUES (5, 2), (3, 1), (4, 1)",
                 "INSERT INTO question_lang VALUES (3, 2, 'Which?'), (3, 1, 'Welche?'), (5, 3, 'Mis?')",
                 "INSERT INTO answer VALUES (9), (7), (8), (6), (10), (11), (12), (13), (14)",
                 "INSERT INTO question_answer VALUES (9, 3, 'false'), (7, 3, 'true'), (8, 3, 'true'), "
                 "(6, 3, 'TRUE'), (13, 3, 'false'), (2, 5, 1), (10, 5, 'false'), (11, 5, 'false'), "
                 "(12, 5, 'false'), (14, 5, 'false')",
                 "INSERT INTO answer_lang VALUES (9, 2, 'Nine', NULL), (9, 1, 'Neun', ''), (7, 2, 'Seven', "
                 "'Why'), "
                 "(8, 3, 'Kaheksa', 'Sest'), (6, 1, 'Sechs', 'x'), (10, 1, '', '')",
             }) {
            QSqlQuery query;
            QVERIFY2(query.exec(QLatin1String(statement)), statement);
        }
        const QString expected = exportElementByElement(*db);
        QCOMPARE(QuizCsvWriter::text(*db), expected);
        // Guards against both exports agreeing on something wrong. Right answers 7 and 8 come
        // before 9 and show their one explanation. Answer 9 has texts in two languages, so its two
        // explanations, one empty and one NULL, leave two bare separators.
        QVERIFY(expected.contains(QStringLiteral("Seven;Why\r\nKaheksa;Sest\r\nNeun;Nine;;\r\n")));
        QVERIFY(expected.contains(QStringLiteral("Mis?\r\n\"\";\r\n"))); // an empty text is still a text
        QVERIFY(!expected.contains(QStringLiteral("Natur\r\n\r\n")));    // the question without answers
    }

    // exportAll() puts one line feed after the text even when there are no questions. The round
    // trip below shows the same closing line, which the reader skips as empty.
    void emptyBankExportsOneLineFeed() { QCOMPARE(exported(), QByteArray("\n")); }

    void exportAndImportRoundTrip()
    {
        QCOMPARE(importFile(oneQuestion), QString());
        const QByteArray firstExport = exported();
        // Right answers come first; everything else as in the file.
        QCOMPARE(firstExport, QByteArray("Tiere;Animals;Loomad\r\n"
                                         "Was bellt?;What barks?;Mis haugub?\r\n"
                                         "Hund;Dog;Koer;Er bellt;It barks;See haugub\r\n"
                                         "Wolf;Wolf;Hunt;Er heult auch;It howls too;See ulub ka\r\n"
                                         "Katze;Cat;Kass;;;\r\n"
                                         "Maus;Mouse;Hiir;;;\r\n"
                                         "\n"));

        // Imported again, the question joins its category instead of creating another.
        QCOMPARE(importFile(firstExport), QString());
        QCOMPARE(db->getAllCategoryIds(), QList<qint64>{1});
        QCOMPARE(db->getAllQuestionIds(), (QList<qint64>{1, 2}));
        QCOMPARE(db->getTrueAnswerTextsToQuestionId(2), (QStringList{"Dog", "Wolf"}));
        QCOMPARE(db->getFalseAnswerTextsToQuestionId(2), (QStringList{"Cat", "Mouse"}));
        // The ";;;" of a wrong answer is stored as three empty explanations, not as none, so the
        // next export writes the same three separators again.
        QCOMPARE(db->getExplanationTextsToAnswerId(db->getFalseAnswerIdsToQuestionId(2).first()),
                 (QStringList{"", "", ""}));
    }

    // Texts with separators, quotes, line breaks, letters outside Latin-1 and empty explanations come
    // back from the export as they were; a wrong answer's explanation never makes it right.
    void quotedTextsSurviveExportAndImport()
    {
        const QByteArray tricky = "\"Tiere; Haustiere\";Animals;Loomad\r\n"
                                  "\"Wer sagt \"\"Wau\"\"?\nUnd wer nicht?\";What barks?;Kes haugub? "
                                  "\xC5\xA1\xC5\xBE \xE2\x82\xAC\r\n"
                                  "Hund;Dog;Koer;\"\";It barks;\"\xE2\x80\x9ESee\xE2\x80\x9C haugub\"\r\n"
                                  "Katze;Cat;Kass\r\n"
                                  "Maus;Mouse;Hiir\r\n"
                                  "Wolf;Wolf;Hunt\r\n";
        QCOMPARE(importFile(tricky), QString());
        // A three-field answer line cannot bring an explanation with it, so one is put into the
        // bank directly. Were it exported, the "Katze" line could no longer be read as a wrong
        // answer's three fields.
        QVERIFY(QSqlQuery().exec(
            QStringLiteral("UPDATE answer_lang SET explanation_text = 'Miau' WHERE answer_text = 'Cat'")));
        const QByteArray first = exported();
        QVERIFY2(first.contains("\r\nKatze;Cat;Kass;;;\r\n"), first.constData());
        // The export has to go into an empty bank: in the old one the question would be added a
        // second time, and the second export could not equal the first.
        fixture.reset();
        init();
        QCOMPARE(importFile(first), QString());
        QCOMPARE(exported(), first);
        QCOMPARE(db->getQuestionTextsAt(1),
                 (QStringList{"Wer sagt \"Wau\"?\nUnd wer nicht?", "What barks?", "Kes haugub? šž €"}));
        QCOMPARE(db->getCategoryNamesAt(1).first(), QStringLiteral("Tiere; Haustiere"));
        QCOMPARE(db->getTrueAnswerTextsToQuestionId(1), QStringList{"Dog"});
        QCOMPARE(db->getExplanationTextsToAnswerId(db->getTrueAnswerIdsToQuestionId(1).first()),
                 (QStringList{"", "It barks", "„See“ haugub"}));
    }

    // What LibreOffice Calc saved, as it saved it and as files meet it later: every text as it stands in
    // the sheet, and the same again after the program's own export.
    void spreadsheetFilesImportExactly_data()
    {
        QTest::addColumn<QString>("file");
        // The four files differ in encoding, byte-order mark or line ends but hold the same sheet,
        // so they are all compared with the same expected texts.
        for (const char *name :
             {"quiz-utf8.csv", "quiz-cp1252.csv", "quiz-utf8-bom.csv", "quiz-mixed-line-ends.csv"})
            QTest::newRow(name) << SpreadsheetFixtures::path(QLatin1String(name));
    }

    void spreadsheetFilesImportExactly()
    {
        QFETCH(QString, file);
        const QStringList sheet =
            SpreadsheetFixtures::quizLayoutQuestions(SpreadsheetFixtures::cells("quiz.fods"));
        // Four questions of six lines. The check also keeps an empty list of cells from making the
        // later comparisons pass with nothing in them.
        QCOMPARE(sheet.size(), 4 * 6);
        const QuizCsvReader::Result read = QuizCsvReader::read({file});
        QVERIFY2(read.accepted(), qPrintable(read.describe()));
        QCOMPARE(importQuestions(*db, read.questions), QString());
        QCOMPARE(QuestionBank::storedQuestions(*db), sheet);

        const QByteArray exportedOnce = exported();
        fixture.reset();
        init();
        QCOMPARE(importFile(exportedOnce), QString());
        QCOMPARE(QuestionBank::storedQuestions(*db), sheet);
    }

    void damagedSpreadsheetFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("closing quote lost")
            << "quiz-open-quote.csv"
            << "quiz-open-quote.csv, line 30: a quoted field starts on this line";
        QTest::newRow("right answer without an explanation")
            << "quiz-missing-explanation-utf8.csv"
            << "quiz-missing-explanation-utf8.csv, line 20: 5 fields.";
    }

    void damagedSpreadsheetFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const QuizCsvReader::Result read = QuizCsvReader::read({SpreadsheetFixtures::path(file)});
        QVERIFY(!read.accepted());
        QVERIFY2(read.describe().contains(reason), qPrintable(read.describe()));
        QVERIFY(read.questions.isEmpty());
    }

    void categoriesMatchExactlyInTheCurrentLanguage()
    {
        db->setCurrentLangId(3); // names are compared in Estonian
        const QByteArray animals = oneQuestion;
        const QByteArray otherCase = QByteArray(oneQuestion).replace("Loomad", "LOOMAD");
        const QByteArray sameEstonianName =
            QByteArray(oneQuestion).replace("Tiere;Animals", "Viecher;Beasts");
        QCOMPARE(importFile(animals + animals), QString());
        QCOMPARE(db->getAllCategoryIds(), QList<qint64>{1}); // created once, reused by the second question
        QCOMPARE(importFile(otherCase), QString());
        QCOMPARE(db->getAllCategoryIds(), (QList<qint64>{1, 2}));
        QCOMPARE(importFile(sameEstonianName), QString());
        QCOMPARE(db->getAllCategoryIds(), (QList<qint64>{1, 2}));
        // The third import matched by "Loomad" alone, although its German and English names
        // differ. The stored names stay, and "Viecher" and "Beasts" from the file are not taken
        // over.
        QCOMPARE(db->getCategoryNamesAt(1), (QStringList{"Tiere", "Animals", "Loomad"}));
        // The first import made questions 1 and 2 in category 1. "LOOMAD" differs in case, so
        // question 3 went to the new category 2. The last file matched category 1 again and
        // brought question 4.
        QCOMPARE(db->getQuestionIdsToCategoryIds({1}), (QList<qint64>{1, 2, 4}));
    }

    // Two ways for the bank to have no usable current language: an id that stands for no language,
    // and no settings row at all.
    void unknownStoredLanguageMatchesNoCategory_data()
    {
        QTest::addColumn<QString>("spoil");
        QTest::newRow("language id 7") << "UPDATE settings SET current_lang_id = 7";
        QTest::newRow("no settings row") << "DELETE FROM settings";
    }

    void unknownStoredLanguageMatchesNoCategory()
    {
        QFETCH(QString, spoil);
        // Stored while the language is still valid, so that a category 1 exists which the later
        // import could wrongly match.
        QCOMPARE(
            importFile(QByteArray(oneQuestion).replace("Tiere;Animals;Loomad", "Pflanzen;Plants;Taimed")),
            QString());
        QVERIFY(QSqlQuery().exec(spoil));
        // Every stored name would read as "" in an unknown language; the file's category is new.
        QCOMPARE(importFile(oneQuestion + oneQuestion), QString());
        QCOMPARE(db->getAllCategoryIds(), (QList<qint64>{1, 2}));
        // Both questions of the second import share category 2: a category made during an import
        // is found again by that import, even when names in the bank cannot be compared.
        QCOMPARE(db->getQuestionIdsToCategoryIds({2}), (QList<qint64>{2, 3}));
        QCOMPARE(db->getCategoryNamesAt(2), (QStringList{"Tiere", "Animals", "Loomad"}));
    }

    void failedImportStoresNothing()
    {
        // Makes the database refuse one particular answer text, so the import fails in the middle
        // of a question and not at its start.
        QVERIFY(WriteFault::refuseRows(QStringLiteral("answer_lang"), QStringLiteral("answer_text = 'Maus'"),
                                       QStringLiteral("disk on fire")));
        const QString failure = importFile(QByteArray(oneQuestion).replace("Tiere", "Tiere0") + oneQuestion);
        QVERIFY2(failure.contains(QStringLiteral("disk on fire")), qPrintable(failure));
        // Seven empty tables show that the import is undone as a whole, including the rows of
        // other tables written before the refusal. A count that itself failed would give -1 and
        // not pass for 0.
        for (const char *table : {"category", "category_lang", "question", "question_lang", "answer",
                                  "answer_lang", "question_answer"})
            QCOMPARE(count(table), 0);
    }

    void abandonedImportStoresNothing()
    {
        const QuizCsvReader::Result read =
            QuizCsvReader::read({writeFile(QStringLiteral("in.csv"), oneQuestion)});
        {
            // The inner block destroys the import before the bank is counted and before the next
            // import begins. An empty problem() after construction means that the import could
            // start.
            QuestionImport import(*db);
            QVERIFY(import.problem().isEmpty());
            import.add(read.questions.first().texts());
            import.abandon();
        }
        QCOMPARE(count("question"), 0);
        QCOMPARE(importFile(oneQuestion), QString()); // the next import goes in as usual
        QCOMPARE(count("question"), 1);
    }

    void demoBankImports()
    {
        const QuizCsvReader::Result read = QuizCsvReader::read({QStringLiteral(DEMO_QUESTIONS)});
        QVERIFY2(read.accepted(), qPrintable(read.describe()));
        QCOMPARE(importQuestions(*db, read.questions), QString());
        // These totals belong to the demo file named by DEMO_QUESTIONS; adding or removing
        // questions there means changing them here.
        QCOMPARE(db->getAllQuestionIds().size(), 30);
        QCOMPARE(db->getAllCategoryIds().size(), 4);
        QCOMPARE(db->getQuestionTextAt(1), QStringLiteral("What is the capital of Estonia?"));
        QCOMPARE(db->getCategoryNamesAt(1).first(), QStringLiteral("Geografie")); // byte-order mark dropped
    }

    // The exporter does not create a folder that is not there, and its message starts with the
    // path it was given.
    void unwritableExportIsReported()
    {
        const QString failure = QuizCsvWriter::exportAll(QStringLiteral("no-such-folder/export.csv"), *db);
        QVERIFY(failure.startsWith(QStringLiteral("no-such-folder/export.csv cannot be written")));
    }

    void exportOfAnUnreadableBankLeavesTheTarget()
    {
        // This test needs a damaged bank of its own, so the usual one goes first. The reset in
        // cleanup() then finds nothing left to destroy.
        fixture.reset();
        ScratchDirectory scratch;
        // These bytes have no SQLite header, so the first real access fails with "not a database".
        // The file must be in place before garbage is constructed. Being declared after scratch,
        // garbage is also destroyed before it.
        writeFile(QuizBankAddress::fileName, QByteArray(4096, 'x'));
        writeFile(QStringLiteral("backup.csv"), "somebody's backup");
        DatabaseLumoraApp garbage;
        const QString failure = QuizCsvWriter::exportAll(QStringLiteral("backup.csv"), garbage);
        QVERIFY2(failure.contains(QStringLiteral("not a database")), qPrintable(failure));
        QFile backup(QStringLiteral("backup.csv"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), QByteArray("somebody's backup"));
    }

    // No temporary file can stand in a folder without write permission; the writable file is replaced.
    void exportIntoALockedFolderWritesTheFileInPlace()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("locked")));
        const QString target = QStringLiteral("locked/export.csv");
        // Longer than the single line feed an empty bank exports, so writing in place without
        // cutting the file short would leave old text behind and fail the last comparison.
        writeFile(target, "old and longer content");
        QFile folder(QStringLiteral("locked"));
        // Without write permission no file can be created in the folder, while export.csv inside
        // it can still be opened for writing.
        QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(QStringLiteral("locked/probe"));
        // Root is not bound by folder permissions. If the probe can be created, a temporary file
        // could be too, and the test would pass without ever writing in place, so it is skipped.
        // The permissions are restored first because QSKIP leaves the function.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("folder permissions do not bind for this user (root)");
        }
        const QString failure = QuizCsvWriter::exportAll(target, *db); // an empty bank
        // Restored before the comparisons, since a failing QCOMPARE returns at once and would
        // leave behind a folder whose contents cannot be deleted.
        folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(failure, QString());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("\n"));
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display. The .moc include
// after it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestQuizCsv)
#include "tst_quizcsv.moc"
