// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankcsvexport.h"
#include "editor/model/modell.h"
#include "tests/editor/bankdump.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests the editor's CSV export, from the file name and the table of fields to the bytes on disk.
// Most tests build a small bank in memory with bankWith(), turn it into text with exportedCsv()
// and split that with rows() to look at single fields. The last two go through Modell instead,
// where a signal reports success or failure and the file itself is examined. The bank has gaps on
// purpose, so that the filler text of the export shows up too.
Answer answer(Question &question, const QString &text, bool right)
{
    Answer result(-1, &question);
    result.setTrue(right);
    // The language id ends each text, so "a0_" becomes "a0_1" and "a0_2" and a field shows which
    // answer and language it came from. Wrong answers get no explanations, which leaves gaps for
    // the export to fill.
    for (qint64 langId : {1, 2}) {
        result.texts.append(LanguageText(langId, text + QString::number(langId), New));
        if (right)
            result.explanations.append(
                LanguageText(langId, QStringLiteral("why") + QString::number(langId), New));
    }
    return result;
}

// Two languages, one category, one question with the given answers (true = right).
UserDataBase bankWith(const QList<bool> &answers)
{
    UserDataBase bank;
    bank.languages = {languageType(1, QStringLiteral("DE")), languageType(2, QStringLiteral("EN"))};
    Category category(1);
    category.texts = {LanguageText(1, QStringLiteral("Tiere"), Unchanged),
                      LanguageText(2, QStringLiteral("Animals"), Unchanged)};
    Question question(1);
    question.texts = {LanguageText(1, QStringLiteral("Was?"), Unchanged)}; // no English text
    // The number in the text is the position in the question, so a test can see when the export
    // moves an answer.
    for (int i = 0; i < answers.size(); ++i)
        question.addAnswer(answer(question, QStringLiteral("a%1_").arg(i), answers.at(i)));
    category.addQuestion(question);
    bank.categories = {category};
    return bank;
}

// Splits at every separator and knows no quoting, so it suits only texts without semicolons,
// quotes or line breaks. The text has to end in CRLF: the empty piece after the last one is
// dropped.
QList<QStringList> rows(const QString &text)
{
    QList<QStringList> result;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const QString &line : lines.mid(0, lines.size() - 1))
        result << line.split(QLatin1Char(';'));
    return result;
}

} // namespace

// The directory is shared by all tests of the class, so each test uses file names of its own.
class TestEditorExport : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void fileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "out"
                                   << "out.csv";
        QTest::newRow("csv") << "out.csv"
                             << "out.csv";
        QTest::newRow("CSV") << "OUT.CSV"
                             << "OUT.CSV";
        // A ".csv" anywhere in the path counts, even in a folder name, so nothing is appended.
        QTest::newRow("csv in a folder name") << "list.csv/out"
                                              << "list.csv/out";
        // Only ".csv" and ".CSV" are recognised, not every mix of cases.
        QTest::newRow("mixed case is no suffix") << "out.Csv"
                                                 << "out.Csv.csv";
    }

    void fileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(BankCsvExport::fileNameFor(path), written);
    }

    void rowsHoldOneBlockPerLanguage()
    {
        const QList<QStringList> table = rows(exportedCsv(bankWith({true, false, false, false})));
        QCOMPARE(table.size(), 2);
        // Two languages of 12 fields each. The last block has no separator after it, or there
        // would be a 25th, empty field.
        QCOMPARE(table.at(0).size(), 24);
        QCOMPARE(table.at(0).at(12), QStringLiteral("COUNTRYCODE"));
        // "Sample Text" stands in each gap: the missing English question and the explanations of
        // the wrong answers. Every block therefore keeps its 12 fields and the next one starts
        // where the header says.
        QCOMPARE(
            table.at(1),
            (QStringList{"DE",          "Tiere",   "Was?",        "a0_1", "why1",        "a1_1",
                         "Sample Text", "a2_1",    "Sample Text", "a3_1", "Sample Text", "||||||||||||",
                         "EN",          "Animals", "Sample Text", "a0_2", "why2",        "a1_2",
                         "Sample Text", "a2_2",    "Sample Text", "a3_2", "Sample Text", "||||||||||||"}));
    }

    void bankWithoutLanguagesIsTheHeaderAlone()
    {
        UserDataBase bank = bankWith({true, false, false, false});
        bank.languages.clear();
        // Without languages there are no blocks, so the header is an empty line, and the question
        // of the bank gives no line either.
        QCOMPARE(exportedCsv(bank), QStringLiteral("\r\n"));
    }

    // A block holds one right and three wrong answers: another question would shift the fields after it,
    // or come back with a right answer read as wrong. It stays out of the file, and is named.
    void questionTheLayoutCannotCarryIsLeftOutAndNamed_data()
    {
        QTest::addColumn<QList<bool>>("answers"); // right or wrong, in the question's order
        QTest::addColumn<QString>("named");       // empty: written, right answer first
        // The right answer is the fourth, a3, but the layout has its place at index 3, before the
        // wrong ones. So "a3_1" is expected there, and the order of the answers in the file
        // differs from that in the bank.
        QTest::newRow("one right of four, last") << QList<bool>{false, false, false, true} << "";
        // The expected text is the end of the entry, with the counts of right and of all answers.
        // This row breaks both rules, the next ones only one each.
        QTest::newRow("two right of three") << QList<bool>{false, true, true} << "(2 right of 3 answers)";
        QTest::newRow("two right of four")
            << QList<bool>{true, true, false, false} << "(2 right of 4 answers)";
        QTest::newRow("one right of five")
            << QList<bool>{true, false, false, false, false} << "(1 right of 5 answers)";
        QTest::newRow("none right") << QList<bool>{false, false, false, false} << "(0 right of 4 answers)";
    }

    void questionTheLayoutCannotCarryIsLeftOutAndNamed()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QString, named);
        const UserDataBase bank = bankWith(answers);
        const QList<QStringList> table = rows(exportedCsv(bank));
        // The list is computed from the bank separately from the text, so the test checks that the
        // two agree on what is left out.
        const QStringList leftOut = BankCsvExport::leftOut(bank);
        if (named.isEmpty()) {
            QCOMPARE(table.size(), 2);
            QCOMPARE(table.at(1).at(3), QStringLiteral("a3_1"));
            QVERIFY(leftOut.isEmpty());
        } else {
            QCOMPARE(table.size(), 1); // the header alone
            QCOMPARE(leftOut.size(), 1);
            QVERIFY2(leftOut.first().endsWith(named), qPrintable(leftOut.first()));
        }
    }

    void exportWritesUtf8WithMarkAndQuotesWhatNeedsIt()
    {
        Modell model;
        model.openDatabase(dir.filePath(QStringLiteral("bank.sqlite")));
        // A reference into the model: the assignment below replaces the model's bank in memory. It
        // is never saved, so the export has to write what is in memory.
        UserDataBase &bank = *model.getUserDataBase();
        bank = bankWith({true, false, false, false});
        bank.categories.first().texts.setText(0, QStringLiteral("Größe šž „Tere“ € 😀"));
        bank.categories.first().questions.first().texts.setText(
            0, QStringLiteral("Wer sagt \"Wau\";\r\nwer nicht?"));
        bank.categories.first().state = Deleted; // marked but not saved: still exported

        const QString path = dir.filePath(QStringLiteral("export.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Longer than the new export, so that any rest of the old content would show as "#" in the
        // last check.
        old.write(QByteArray(5000, '#'));
        old.close();

        QSignalSpy exported(&model, &Modell::exported);
        model.exportDataBaseAsCSV(path);
        QCOMPARE(exported.count(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The literal is split after the byte order mark because "C" is a hex digit and would be
        // read as part of the last escape.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                                 "COUNTRYCODE;CATEGORY;"));
        // Only the question is quoted, for its semicolon, quotes and line break; the category with
        // its typographic quotes and the emoji stays bare.
        QVERIFY(bytes.contains(
            QStringLiteral("\r\nDE;Größe šž „Tere“ € 😀;\"Wer sagt \"\"Wau\"\";\r\nwer nicht?\";a0_1;")
                .toUtf8()));
        QVERIFY(bytes.endsWith("||||||||||||\r\n"));
        QVERIFY(!bytes.contains('#'));
    }

    void nothingIsWrittenWithoutDatabaseOrWritableFile()
    {
        Modell model;
        QSignalSpy failed(&model, &Modell::exportFailed);
        const QString path = dir.filePath(QStringLiteral("none.csv"));
        // No database is open yet, so the export has to fail before it creates the file.
        model.exportDataBaseAsCSV(path);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!QFile::exists(path));

        model.openDatabase(dir.filePath(QStringLiteral("other.sqlite")));
        model.exportDataBaseAsCSV(dir.filePath(QStringLiteral("missing-folder/out.csv")));
        // The spy keeps counting, so 2 means one more failure, this time because the folder does
        // not exist.
        QCOMPARE(failed.count(), 2);
        QVERIFY(failed.last().first().toString().contains(QStringLiteral("cannot be written")));
    }
};

// Needs no display, as only core classes, files and the database are used.
QTEST_GUILESS_MAIN(TestEditorExport)
#include "tst_editorexport.moc"
