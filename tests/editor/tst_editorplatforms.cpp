#include "editor/cli/batchcommands.h"
#include "editor/model/modell.h"
#include "editor/platforms/aiken.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A question as "text | answer, answer* (right) | ..." for comparing a bank's questions at a glance.
QStringList described(const QList<Category> &categories, qint64 langId)
{
    const auto textIn = [langId](const LanguageTexts &texts) {
        const int index = texts.indexOf(langId);
        return index >= 0 ? texts.text(index) : QStringLiteral("(none)");
    };
    QStringList lines;
    for (const Category &category : categories) {
        for (const Question &question : category.questions) {
            QStringList answers;
            for (const Answer &answer : question.answers)
                answers << textIn(answer.texts) + (answer.isTrue() ? QStringLiteral("*") : QString());
            lines << textIn(category.texts) + QStringLiteral(": ") + textIn(question.texts) +
                         QStringLiteral(" | ") + answers.join(QStringLiteral(", "));
        }
    }
    return lines;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// The formats of learning platforms, written as their documentation describes them.
class TestEditorPlatforms : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void aikenFilesAsPlatformsWriteThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("both choice marks, blank lines, CR LF")
            << QByteArray(
                   "Welcher Fluss fließt durch Wien?\r\nA. Rhein\r\nB) Donau\r\nC. Elbe\r\nANSWER: B\r\n\r\n"
                   "Kus asub Tartu?\r\nA) Eestis\r\nB) Lätis\r\nANSWER: A\r\n")
            << QStringList{QStringLiteral("fragen: Welcher Fluss fließt durch Wien? | Rhein, Donau*, Elbe"),
                           QStringLiteral("fragen: Kus asub Tartu? | Eestis*, Lätis")};
        QTest::newRow("no blank line between questions, answer in lower case, text over two lines")
            << QByteArray("Größte Zahl?\nA. 1\nB. 2\nanswer: b\nWas ist\nrichtig?\nA. Ja\nB. Nein\nANSWER:A")
            << QStringList{QStringLiteral("fragen: Größte Zahl? | 1, 2*"),
                           QStringLiteral("fragen: Was ist\nrichtig? | Ja*, Nein")};
    }

    void aikenFilesAsPlatformsWriteThem()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        const ImportedQuestions imported = Aiken::parse(file, dir.filePath(QStringLiteral("fragen.txt")), 3);
        QCOMPARE(imported.problem, QString());
        QCOMPARE(described(imported.categories, 3), questions);
        QCOMPARE(imported.categories.first().state, int(New));
    }

    void damagedAikenFilesAreRefusedWithTheirLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no ANSWER line before the next question")
            << QByteArray("Eins?\nA. a\nB. b\n\nZwei?\nA. a\nANSWER: A\n")
            << "line 1: the question has no ANSWER line after its choices.";
        QTest::newRow("file ends without ANSWER")
            << QByteArray("Eins?\nA. a\nANSWER: A\nZwei?\nA. a\n")
            << "line 4: the question has no ANSWER line after its choices.";
        QTest::newRow("answer names no choice")
            << QByteArray("Eins?\nA. a\nB. b\nANSWER: C\n") << "line 4: the ANSWER names C";
        QTest::newRow("choice without question")
            << QByteArray("\nA. a\nANSWER: A\n") << "line 2: a choice without";
        QTest::newRow("a choice twice")
            << QByteArray("Eins?\nA. a\nA. b\nANSWER: A\n") << "line 3: the choice A";
        QTest::newRow("question without choices")
            << QByteArray("Eins?\nZwei?\n") << "line 1: the question has no choices";
        QTest::newRow("nothing in it") << QByteArray("\n\n") << "line 1: the file holds no question";
    }

    void damagedAikenFilesAreRefusedWithTheirLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        const ImportedQuestions imported = Aiken::parse(file, QStringLiteral("f.txt"), 1);
        QVERIFY2(imported.problem.startsWith(QStringLiteral("f.txt, ") + problem),
                 qPrintable(imported.problem));
        QVERIFY(imported.categories.isEmpty());
    }

    // German and Estonian letters out and back in through the real commands.
    void aikenRoundTripThroughTheCommands()
    {
        const QString bank = dir.filePath(QStringLiteral("round.sqlite"));
        const QString source = dir.filePath(QStringLiteral("Õppimine.txt"));
        writeFile(source, QByteArray("Mis on „õun“?\nA. Ein Apfel\nB. Eine Birne\nANSWER: A\n\n"
                                     "Wer schläft?\nA. Ämter\nB. Öfen\nC. Süßes\nANSWER: C\n"));
        QString summary;
        QCOMPARE(BatchCommands::importFile(BatchCommands::ImportKind::Aiken, source, {1}, bank, summary),
                 QString());
        QVERIFY2(summary.startsWith(QStringLiteral("Imported 2 question(s)")), qPrintable(summary));
        const QString exported = dir.filePath(QStringLiteral("out.txt"));
        QCOMPARE(BatchCommands::exportAiken(exported, 1, bank, summary), QString());
        QVERIFY2(summary.startsWith(QStringLiteral("Exported 2 question(s)")), qPrintable(summary));
        QFile written(exported);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const ImportedQuestions back = Aiken::parse(written.readAll(), exported, 1);
        QCOMPARE(back.problem, QString());
        QCOMPARE(described(back.categories, 1),
                 (QStringList{QStringLiteral("out: Mis on „õun“? | Ein Apfel*, Eine Birne"),
                              QStringLiteral("out: Wer schläft? | Ämter, Öfen, Süßes*")}));
    }

    void aikenLeavesOutWhatItCannotHold()
    {
        const auto question = [](const QString &text, const QList<bool> &right) {
            Question made(1);
            made.texts = {LanguageText(1, text)};
            for (int i = 0; i < right.size(); ++i) {
                Answer answer(i + 1);
                answer.texts = {LanguageText(1, QStringLiteral("Antwort %1").arg(i))};
                answer.setTrue(right.at(i));
                made.addAnswer(answer);
            }
            return made;
        };
        UserDataBase bank;
        Category category(1);
        category.texts = {LanguageText(1, QStringLiteral("Küche"))};
        category.addQuestion(question(QStringLiteral("Passt"), {false, true}));
        category.addQuestion(question(QStringLiteral("Zwei richtig"), {true, true}));
        category.addQuestion(question(QStringLiteral("Keine richtig"), {false, false}));
        category.addQuestion(question(QStringLiteral("Zwei\nZeilen"), {true}));
        category.addQuestion(question(QStringLiteral("A. Sieht aus wie eine Wahl"), {true}));
        QList<bool> many;
        for (int i = 0; i < 27; ++i)
            many << (i == 0);
        category.addQuestion(question(QStringLiteral("Viele"), many));
        bank.categories = {category};
        QStringList leftOut;
        const QByteArray written = Aiken::write(bank, 1, leftOut);
        QCOMPARE(written, QByteArray("Passt\nA. Antwort 0\nB. Antwort 1\nANSWER: B\n\n"));
        QCOMPARE(leftOut,
                 (QStringList{
                     QStringLiteral("Küche / Zwei richtig: Aiken takes one right answer, it has 2"),
                     QStringLiteral("Küche / Keine richtig: Aiken takes one right answer, it has 0"),
                     QStringLiteral("Küche / Zwei\nZeilen: it has no text of one line in this language"),
                     QStringLiteral("Küche / A. Sieht aus wie eine Wahl: its text would read as a choice "
                                    "or an ANSWER line"),
                     QStringLiteral("Küche / Viele: it has more than 26 answers"),
                 }));
    }
};

QTEST_GUILESS_MAIN(TestEditorPlatforms)
#include "tst_editorplatforms.moc"
