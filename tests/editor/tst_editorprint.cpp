// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/modell.h"
#include "editor/print/testpaper.h"
#include "editor/ui/controller.h"
#include "editor/ui/mainform.h"
#include "editor/ui/printtestdialog.h"
#include "tests/support/accessibilityaudit.h"
#include "tests/support/dialogscript.h"
#include "tests/support/guitest.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Texts as teachers write them: German and Estonian letters, and long.
QString longText(const QString &start, int number, int length)
{
    // Begins with a space, so section 0 is empty and the twelve words are sections 1 to 12.
    const QString words = QStringLiteral(" Größe Straße Übung Käse õun šokolaad žürii tänav jõgi äär öö üks");
    QString text = QStringLiteral("%1 %2").arg(start).arg(number);
    // Starting at number gives neighbouring questions different words: number 5 takes section 1 +
    // 5 % 12 = 6, šokolaad, first. After the twelfth word it begins again.
    for (int word = number; text.size() < length; ++word)
        text += words.section(QLatin1Char(' '), 1 + word % 12, 1 + word % 12).prepend(QLatin1Char(' '));
    // Cuts to the exact length, in the middle of a word if need be, so that a text meant to have
    // 250 characters has no more.
    return text.left(length);
}

// The language code and the number stand at the start of each text, so a test can tell from a few
// words which language and which question it has.
LanguageTexts textsOf(const QString &start, int number, int length)
{
    return {LanguageText(1, longText(start + QStringLiteral(" DE"), number, length), New),
            LanguageText(2, longText(start + QStringLiteral(" EN"), number, length), New),
            LanguageText(3, longText(start + QStringLiteral(" EE"), number, length), New)};
}

// 200 questions in three categories; question n has 1 + n % 3 right answers among four, and the
// texts of every fifth question and its answers are 250 characters long.
QList<Category> sampleCategories()
{
    QList<Category> categories;
    // Runs on across the categories, 67 + 67 + 66 = 200 questions from 0 to 199. The last category
    // therefore starts at 134.
    int number = 0;
    for (int c = 0; c < 3; ++c) {
        Category category;
        category.state = New;
        category.texts = textsOf(QStringLiteral("Kategooria"), c, 20);
        for (int q = 0; q < (c == 2 ? 66 : 67); ++q, ++number) {
            Question question;
            question.state = New;
            // Number 10 gets 250 characters and number 11 gets 40 + 11 = 51; the short ones stay
            // between 40 and 99.
            const int length = number % 5 == 0 ? 250 : 40 + number % 60;
            question.texts = textsOf(QStringLiteral("Küsimus"), number, length);
            for (int a = 0; a < 4; ++a) {
                Answer answer(-1, &question);
                answer.state = New;
                // The right answers come first: for number 5, 5 % 3 = 2 makes answers 0, 1 and 2
                // right. At least one answer stays wrong.
                answer.setTrue(a <= number % 3);
                answer.texts =
                    textsOf(QStringLiteral("Vastus %1").arg(a), number, number % 5 == 0 ? 250 : 30);
                if (answer.isTrue())
                    answer.explanations = textsOf(QStringLiteral("Selgitus %1").arg(a), number, 60);
                question.addAnswer(answer);
            }
            category.addQuestion(question);
        }
        categories.append(category);
    }
    return categories;
}

// Runs of white space as one space, and the ligatures a PDF's text may hold as their letters.
QString folded(const QString &text)
{
    // Text from a page and the text expected on it both have to go through this, or a line break
    // inside a long question would count as a difference.
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

} // namespace

// Prints tests from one bank, through the command line program and through the window, and reads
// the PDFs back as text. initTestCase() writes the bank file and keeps a copy in memory; the other
// tests draw from that copy with TestPaper::draw() or run on the file. Since the same choice and
// seed give the same paper, a paper drawn here tells what the program's PDF has to hold.
class TestEditorPrint : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString bank;
    UserDataBase stored; // the bank as read back from its file

    QString path(const QString &name) const { return dir.filePath(name); }

    // Runs the command line program to its end and gives its exit code, or -1 after a crash, which
    // is no code a test here expects. What it wrote to standard error is passed on when the caller
    // asks for it.
    static int quillstone(const QStringList &arguments, QByteArray *errors = nullptr)
    {
        QProcess program;
        program.start(QStringLiteral(QUILLSTONE_PROGRAM), arguments);
        program.waitForFinished(120000);
        if (errors)
            *errors = program.readAllStandardError();
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    // The text of each page, folded.
    static QStringList pages(const QString &pdf)
    {
        QProcess pdftotext;
        // The dash sends the text to standard output. The encoding is named because the German and
        // Estonian letters are read back as UTF-8.
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        pdftotext.waitForFinished(60000);
        QStringList texts = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
        // Each page ends in a form feed, so the split leaves an empty piece after the last one.
        // Left in, it would make the page count one too high.
        if (!texts.isEmpty() && texts.last().trimmed().isEmpty())
            texts.removeLast();
        for (QString &text : texts)
            text = folded(text);
        return texts;
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() keeps Qt Test from running the other slots, so a missing
        // tool is reported once and not as a row of empty pages.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is missing: scripts/ensure-packages installs it");
        bank = path(QStringLiteral("bank.sqlite"));
        Modell model;
        model.openDatabase(bank);
        model.getUserDataBase()->categories = sampleCategories();
        model.saveChangesToDataBase();
        // Copied after the save, as the elements in sampleCategories() have no ids from the file,
        // and the tests choose categories by id. The model itself ends with this function.
        stored = *model.getUserDataBase();
        int questions = 0;
        for (const Category &category : stored.categories)
            questions += category.questions.size();
        QCOMPARE(questions, 200);
    }

    void theSeedDecidesTheTest()
    {
        TestChoice choice;
        // The rest of the choice stays at its defaults, which give the whole bank in its own
        // order.
        choice.langId = 2;
        const TestPaper inOrder = TestPaper::draw(stored, choice);
        QCOMPARE(inOrder.questions.size(), 200);
        QVERIFY(inOrder.questions.first().text.startsWith(QStringLiteral("Küsimus EN 0")));
        QVERIFY(inOrder.questions.first().answers.first().text.startsWith(QStringLiteral("Vastus 0 EN 0")));

        choice.shuffled = true;
        choice.seed = 17;
        choice.count = 20;
        const TestPaper shuffled = TestPaper::draw(stored, choice);
        QCOMPARE(shuffled.questions.size(), 20);
        // Drawing again with the same choice has to give the same first question. Another seed has
        // to change it, and as both seeds are fixed the outcome does not vary from run to run.
        QCOMPARE(TestPaper::draw(stored, choice).questions.first().text, shuffled.questions.first().text);
        choice.seed = 18;
        QVERIFY(TestPaper::draw(stored, choice).questions.first().text != shuffled.questions.first().text);

        // The last category alone, its questions in bank order, a deleted one left out.
        UserDataBase marked = stored;
        marked.categories.last().questions.first().state = Deleted;
        // Starts over, since the seed, the count and the shuffling from above would still apply.
        choice = TestChoice();
        choice.langId = 1;
        choice.categoryIds = {marked.categories.last().id};
        const TestPaper last = TestPaper::draw(marked, choice);
        // The last category has 66 questions and one is marked Deleted. That one was number 134,
        // so the paper begins with 135.
        QCOMPARE(last.questions.size(), 65);
        QVERIFY(last.questions.first().text.startsWith(QStringLiteral("Küsimus DE 135")));
        QCOMPARE(TestPaper::letter(0), QStringLiteral("a"));
        // After z the letters go on in pairs: 25 is z, 26 is aa and 27 is ab.
        QCOMPARE(TestPaper::letter(27), QStringLiteral("ab"));
    }

    // Every question whole on one page with its answers, pages numbered, and the key's letters and
    // explanations those of the bank.
    void printedTestHoldsEveryQuestionWholeAndItsKey()
    {
        const QString test = path(QStringLiteral("test.pdf"));
        const QString key = path(QStringLiteral("key.pdf"));
        QByteArray errors;
        QCOMPARE(
            quillstone({QStringLiteral("--print-test"), test, QStringLiteral("--langs"), QStringLiteral("3"),
                        QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--key"), key, bank},
                       &errors),
            0);
        // The same request as on the command line. Shuffling is set here because the program
        // shuffles without being told to; the language and the seed have to match the arguments
        // above.
        TestChoice choice;
        choice.langId = 3;
        choice.shuffled = true;
        choice.seed = 7;
        const TestPaper paper = TestPaper::draw(stored, choice);
        QCOMPARE(paper.questions.size(), 200);

        const QStringList testPages = pages(test);
        QVERIFY(testPages.size() > 10);
        // The page number is the last thing on each page, and the total in it has to agree with
        // the pages really found.
        for (int page = 0; page < testPages.size(); ++page)
            QVERIFY2(testPages.at(page).endsWith(
                         QStringLiteral("Lehekülg %1 / %2").arg(page + 1).arg(testPages.size())),
                     qPrintable(testPages.at(page).right(40)));
        QVERIFY(testPages.first().startsWith(QStringLiteral("Kontrolltöö Nimi:")));
        for (int number = 0; number < paper.questions.size(); ++number) {
            const PaperQuestion &question = paper.questions.at(number);
            const QString start = folded(QStringLiteral("%1. %2").arg(number + 1).arg(question.text));
            // The question's whole text has to be on the page, so one broken across two pages is
            // not found on either.
            const auto page = std::find_if(testPages.begin(), testPages.end(),
                                           [&start](const QString &text) { return text.contains(start); });
            QVERIFY2(page != testPages.end(), qPrintable(start));
            // Looked for on the question's own page. The answer texts carry the question's number,
            // so those of another question on that page cannot stand in for them.
            for (int answer = 0; answer < question.answers.size(); ++answer)
                QVERIFY2(page->contains(folded(QStringLiteral("%1) %2").arg(
                             TestPaper::letter(answer), question.answers.at(answer).text))),
                         qPrintable(QStringLiteral("question %1, answer %2 is not on the question's page")
                                        .arg(number + 1)
                                        .arg(answer)));
        }

        // The key is searched as one text, since nothing here asks on which page an entry stands.
        const QString keyText = pages(key).join(QLatin1Char(' '));
        QVERIFY(keyText.startsWith(QStringLiteral("Kontrolltöö: Õiged vastused")));
        for (int number = 0; number < paper.questions.size(); ++number) {
            QStringList letters;
            QString explained;
            const QList<PaperAnswer> &answers = paper.questions.at(number).answers;
            for (int answer = 0; answer < answers.size(); ++answer) {
                if (!answers.at(answer).right)
                    continue;
                letters << TestPaper::letter(answer);
                // The explanations follow the letters in the same order, so with a and c right an
                // entry reads "12. a, c a) ... c) ...".
                explained +=
                    QStringLiteral(" %1) %2").arg(TestPaper::letter(answer), answers.at(answer).explanation);
            }
            const QString entry = folded(
                QStringLiteral("%1. %2").arg(number + 1).arg(letters.join(QStringLiteral(", "))) + explained);
            // The entry has to stand between spaces or at an end of the text, or "2. a" would be
            // found inside "12. a". It is escaped because its dots and brackets mean something
            // else in a pattern.
            QVERIFY2(
                keyText.contains(QRegularExpression(
                    QStringLiteral("(^| )") + QRegularExpression::escape(entry) + QStringLiteral("( |$)"))),
                qPrintable(entry));
        }
    }

    void wrongRequestsPrintNothing_data()
    {
        // Exit code 2 stands for arguments that are wrong in themselves, and 1 for a request that
        // fails on the bank or on the disk.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("no language") << QStringList{QStringLiteral("--print-test"), QStringLiteral("t.pdf")}
                                     << 2 << "--print-test needs --langs";
        QTest::newRow("unknown language")
            << QStringList{QStringLiteral("--print-test"), QStringLiteral("t.pdf"), QStringLiteral("--langs"),
                           QStringLiteral("9")}
            << 1 << "no language with the id 9";
        QTest::newRow("unknown category")
            << QStringList{QStringLiteral("--print-test"), QStringLiteral("t.pdf"),
                           QStringLiteral("--langs"),      QStringLiteral("1"),
                           QStringLiteral("--categories"), QStringLiteral("1,999")}
            << 1 << "no category with the id 999";
        QTest::newRow("no questions asked for")
            << QStringList{QStringLiteral("--print-test"), QStringLiteral("t.pdf"),
                           QStringLiteral("--langs"),      QStringLiteral("1"),
                           QStringLiteral("--count"),      QStringLiteral("0")}
            << 2 << "--count takes a whole number from 1";
        // The folder is looked for below the temporary one, which the test makes the current
        // folder.
        QTest::newRow("a folder that is not there")
            << QStringList{QStringLiteral("--print-test"), QStringLiteral("missing/t.pdf"),
                           QStringLiteral("--langs"), QStringLiteral("1")}
            << 1 << "cannot be written";
        QTest::newRow("a seed without a test")
            << QStringList{QStringLiteral("--seed"), QStringLiteral("3"), QStringLiteral("--check")} << 2
            << "--seed goes with --print-test";
    }

    void wrongRequestsPrintNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        // The program inherits the current folder, so the relative t.pdf of the rows would land in
        // the temporary folder, where the last check looks for it.
        QDir::setCurrent(dir.path());
        // Whatever an earlier row left must not count against this one.
        QFile::remove(path(QStringLiteral("t.pdf")));
        QByteArray errors;
        // The bank goes last, after the row's own arguments.
        QCOMPARE(quillstone(arguments << bank, &errors), exitCode);
        QVERIFY2(QString::fromUtf8(errors).contains(said), errors.constData());
        QVERIFY(!QFile::exists(path(QStringLiteral("t.pdf"))));
    }

    // File, "Print a Test…": five unshuffled questions of the bank as the lists show it, saved as PDF
    // with the key.
    void windowPrintsTheChosenTest()
    {
        Controller controller;
        controller.openDatabaseAt(bank);
        controller.mainWindow()->show();
        DialogScript script;
        QStringList findings;
        QString outcome;
        // Set up before the action is triggered, because the dialog is open and answered while
        // trigger() is still running.
        script.answerDialog([&findings, &outcome](QDialog *dialog) {
            findings = AccessibilityAudit::findings(dialog);
            dialog->findChild<QCheckBox *>(QStringLiteral("shuffled"))->setChecked(false);
            dialog->findChild<QSpinBox *>(QStringLiteral("count"))->setValue(5);
            // This click asks for two file names, first for the test and then for the key, and the
            // outcome is read once both are answered.
            dialog->findChild<QPushButton *>(QStringLiteral("savePdf"))->click();
            outcome = dialog->findChild<QLabel *>(QStringLiteral("outcome"))->text();
            // The files are written by now, so the dialog can be closed without a further choice.
            return QDialog::Rejected;
        });
        // The answers are given out in this order, so the test's name has to come before the
        // key's, and both before the trigger.
        script.answerSaveFile(path(QStringLiteral("window.pdf")));
        script.answerSaveFile(path(QStringLiteral("window-key.pdf")));
        QAction *print = controller.mainWindow()->findChild<QAction *>(QStringLiteral("printTest"));
        QVERIFY(print);
        QCOMPARE(print->text(), QStringLiteral("Print a Test…"));
        print->trigger();
        // The list would also be empty if no dialog had opened; the check of the outcome after it
        // covers that case.
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        QVERIFY2(outcome.contains(QStringLiteral("5 question(s) on 1 page(s)")), qPrintable(outcome));
        const QStringList test = pages(path(QStringLiteral("window.pdf")));
        QCOMPARE(test.size(), 1);
        // Unshuffled, so the fifth question on paper is number 4 of the bank, which counts from 0.
        QVERIFY(test.first().contains(QStringLiteral("5. Küsimus DE 4")));
        QVERIFY(!test.first().contains(QStringLiteral("6. ")));
        QVERIFY(
            pages(path(QStringLiteral("window-key.pdf"))).first().contains(QStringLiteral("Test: Lösungen")));
    }
};

// Needs a full application object, as the window and the dialog are widgets.
QTEST_MAIN(TestEditorPrint)
#include "tst_editorprint.moc"
