// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cli/batchcommands.h"
#include "editor/csv/bankmerge.h"
#include "editor/model/modell.h"
#include "editor/platforms/aiken.h"
#include "editor/platforms/gift.h"
#include "editor/platforms/moodlexml.h"
#include "editor/platforms/platformformat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A question as "text | answer, answer* (right) | ..." for comparing a bank's questions at a glance.
QStringList described(const QList<Category> &categories, qint64 langId)
{
    // Looks a text up by language id, not by position. A language the texts don't hold gives
    // "(none)" rather than an empty string, so a missing text and an empty one compare
    // differently.
    const auto textIn = [langId](const LanguageTexts &texts) {
        const int index = texts.indexOf(langId);
        return index >= 0 ? texts.text(index) : QStringLiteral("(none)");
    };
    QStringList lines;
    for (const Category &category : categories) {
        for (const Question &question : category.questions) {
            QStringList answers;
            // Answers keep their order in the bank, so a reordered list fails as surely as a wrong
            // mark. Explanations are not part of the line, and tests that care about them compare
            // them separately.
            for (const Answer &answer : question.answers)
                answers << textIn(answer.texts) + (answer.isTrue() ? QStringLiteral("*") : QString());
            // The category's text is repeated for each question, so a question filed under the
            // wrong category shows up. A category without questions adds no line at all.
            lines << textIn(category.texts) + QStringLiteral(": ") + textIn(question.texts) +
                         QStringLiteral(" | ") + answers.join(QStringLiteral(", "));
        }
    }
    return lines;
}

// A bank's languages: German, English, Estonian.
QList<languageType> bankLanguages()
{
    // Ids start at 1 and list positions at 0: at(2) is Estonian, whose id is 3. The tests pass
    // positions to pick the default language and ids to read texts back.
    return {languageType(1, QStringLiteral("DE")), languageType(2, QStringLiteral("EN")),
            languageType(3, QStringLiteral("EE"))};
}

// QVERIFY and QCOMPARE return from the function they stand in. A failure here marks the running
// test as failed, but its caller goes on to the next statement.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is closed when this object goes out of scope, so the bytes are flushed before the
    // caller hands the path to a command.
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
    // Qt Test pairs this function with the slot of the same name without "_data" and runs that
    // slot once per row. The column names and types have to match its QFETCH lines.
    void aikenFilesAsPlatformsWriteThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        // The second choice is marked with a bracket instead of a dot, and ANSWER: B has to land
        // on it, giving "Donau*". A carriage return left at a line's end would show up in the
        // compared texts.
        QTest::newRow("both choice marks, blank lines, CR LF")
            << QByteArray(
                   "Welcher Fluss fließt durch Wien?\r\nA. Rhein\r\nB) Donau\r\nC. Elbe\r\nANSWER: B\r\n\r\n"
                   "Kus asub Tartu?\r\nA) Eestis\r\nB) Lätis\r\nANSWER: A\r\n")
            << QStringList{QStringLiteral("fragen: Welcher Fluss fließt durch Wien? | Rhein, Donau*, Elbe"),
                           QStringLiteral("fragen: Kus asub Tartu? | Eestis*, Lätis")};
        // With no blank line, the ANSWER line alone ends the first question. The second question's
        // two text lines are joined by a line break, and its last line has neither a space after
        // the colon nor a line end.
        QTest::newRow("no blank line between questions, answer in lower case, text over two lines")
            << QByteArray("Größte Zahl?\nA. 1\nB. 2\nanswer: b\nWas ist\nrichtig?\nA. Ja\nB. Nein\nANSWER:A")
            << QStringList{QStringLiteral("fragen: Größte Zahl? | 1, 2*"),
                           QStringLiteral("fragen: Was ist\nrichtig? | Ja*, Nein")};
    }

    void aikenFilesAsPlatformsWriteThem()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        // The parser gets the bytes directly; fragen.txt is not written to the directory. The path
        // still matters, because its base name becomes the category's text, the "fragen" in the
        // expected lines. All texts are stored under language id 3.
        const ImportedQuestions imported = Aiken::parse(file, dir.filePath(QStringLiteral("fragen.txt")), 3);
        QCOMPARE(imported.problem, QString());
        QCOMPARE(described(imported.categories, 3), questions);
        // The described lines don't show a state, so it is checked separately: a parsed category
        // has to be marked as New.
        QCOMPARE(imported.categories.first().state, int(New));
    }

    void damagedAikenFilesAreRefusedWithTheirLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The rows stream plain literals into this column, which works because QTestData turns a
        // const char pointer into a QString.
        QTest::addColumn<QString>("problem");
        QTest::newRow("no ANSWER line before the next question")
            << QByteArray("Eins?\nA. a\nB. b\n\nZwei?\nA. a\nANSWER: A\n")
            << "line 1: the question has no ANSWER line after its choices.";
        QTest::newRow("file ends without ANSWER")
            << QByteArray("Eins?\nA. a\nANSWER: A\nZwei?\nA. a\n")
            << "line 4: the question has no ANSWER line after its choices.";
        // Here the ANSWER line itself is at fault, so its own line is named and not the start of
        // the question.
        QTest::newRow("answer names no choice")
            << QByteArray("Eins?\nA. a\nB. b\nANSWER: C\n") << "line 4: the ANSWER names C";
        QTest::newRow("choice without question")
            << QByteArray("\nA. a\nANSWER: A\n") << "line 2: a choice without";
        // The line named is that of the second A, not the first.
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
        // Some rows hold just the beginning of a message, so the prefix is compared. The file's
        // name as passed to the parser comes first.
        QVERIFY2(imported.problem.startsWith(QStringLiteral("f.txt, ") + problem),
                 qPrintable(imported.problem));
        // Refusal is all or nothing: questions read before the damaged place are not handed back,
        // so a caller can't import half a file.
        QVERIFY(imported.categories.isEmpty());
    }

    // German and Estonian letters out and back in through the real commands.
    void aikenRoundTripThroughTheCommands()
    {
        // The temporary directory belongs to the test object and is shared by its slots, so file
        // names have to differ between tests. Nothing here creates the bank beforehand; the import
        // starts from a path without a file.
        const QString bank = dir.filePath(QStringLiteral("round.sqlite"));
        const QString source = dir.filePath(QStringLiteral("Õppimine.txt"));
        writeFile(source, QByteArray("Mis on „õun“?\nA. Ein Apfel\nB. Eine Birne\nANSWER: A\n\n"
                                     "Wer schläft?\nA. Ämter\nB. Öfen\nC. Süßes\nANSWER: C\n"));
        QString summary;
        // An empty string returned means success, and the summary comes back through the last
        // argument. The texts go in under language id 1, the id the export below asks for.
        QCOMPARE(BatchCommands::importFile(BatchCommands::ImportKind::Aiken, source, {1}, bank, summary),
                 QString());
        QVERIFY2(summary.startsWith(QStringLiteral("Imported 2 question(s)")), qPrintable(summary));
        const QString exported = dir.filePath(QStringLiteral("out.txt"));
        QCOMPARE(BatchCommands::exportTo(PlatformFormat::Aiken, exported, 1, bank, summary), QString());
        QVERIFY2(summary.startsWith(QStringLiteral("Exported 2 question(s)")), qPrintable(summary));
        QFile written(exported);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so the parser sees the line ends exactly as the
        // export wrote them.
        const ImportedQuestions back = Aiken::parse(written.readAll(), exported, 1);
        QCOMPARE(back.problem, QString());
        // The questions were imported from Õppimine.txt but come back under "out". Aiken text has
        // no place for a category, so the name follows whichever file is parsed.
        QCOMPARE(described(back.categories, 1),
                 (QStringList{QStringLiteral("out: Mis on „õun“? | Ein Apfel*, Eine Birne"),
                              QStringLiteral("out: Wer schläft? | Ämter, Öfen, Süßes*")}));
    }

    void aikenLeavesOutWhatItCannotHold()
    {
        // Builds a question with one answer per flag. Answer ids start at 1 while the numbers in
        // the texts start at 0, so {false, true} gives "Antwort 0" wrong and "Antwort 1" right.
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
        // The one question that fits. Each of the others breaks a single rule, so the reason
        // reported for it is unambiguous.
        category.addQuestion(question(QStringLiteral("Passt"), {false, true}));
        category.addQuestion(question(QStringLiteral("Zwei richtig"), {true, true}));
        category.addQuestion(question(QStringLiteral("Keine richtig"), {false, false}));
        // One right answer, so the line break in the text is the sole obstacle. Written out, it
        // would spread over two lines.
        category.addQuestion(question(QStringLiteral("Zwei\nZeilen"), {true}));
        // On reading back, this text would be taken for choice A instead of a question.
        category.addQuestion(question(QStringLiteral("A. Sieht aus wie eine Wahl"), {true}));
        // Choices are lettered A to Z, so 27 is the first count that doesn't fit. Just the first
        // is right, which keeps the rule about one right answer out of play.
        QList<bool> many;
        for (int i = 0; i < 27; ++i)
            many << (i == 0);
        category.addQuestion(question(QStringLiteral("Viele"), many));
        bank.categories = {category};
        QStringList leftOut;
        const QByteArray written = PlatformFormats::write(PlatformFormat::Aiken, bank, 1, leftOut);
        // The whole output is compared, so a left-out question may not leave even a blank line
        // behind. The flags {false, true} become ANSWER: B.
        QCOMPARE(written, QByteArray("Passt\nA. Antwort 0\nB. Antwort 1\nANSWER: B\n\n"));
        // One entry per left-out question, in the bank's order, as category, question and reason.
        // The line break in a question's text is kept as it is.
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

    // Every kind of question the format's documentation shows, as a platform writes them.
    void giftFileAsPlatformsWriteIt()
    {
        const QByteArray file =
            "// comment\n"
            "$CATEGORY: $course$/Erdkunde/Flüsse\n\n"
            "::Q1:: Welcher Fluss fließt durch Wien?{\n~Rhein #Nein, Basel.\n=Donau "
            "#Richtig\\: die Donau.\n~Elbe\n}\n\n"
            "Grant is {~buried =entombed ~living} in Grant's tomb.\n\n"
            "::TF:: Tallinn on Eesti pealinn.{TRUE #Vale #Õige}\n\n"
            "From {\n~Jerusalem\n~%-50%Bethlehem\n~%50%Galilee\n=Nazareth\n####Allgemein\n}\n\n"
            "::Kurz:: Wer?{=niemand =keiner}\n\n"
            "::Num:: Wann?{#1822:5}\n\n"
            "::Match:: Ordne zu {=Kanada -> Ottawa =Italien -> Rom}\n\n"
            "::Essay:: Schreibe.{}\n\n"
            "[html]Ist <b>fett</b> &amp; &otilde;ige?<br>Zeile<img src=\"x.png\">{=Ja ~Nein}\n\n"
            "Nur eine Beschreibung.\n\n"
            "1 + 2 \\= 3 \\{wahr\\}? {=ja ~nein}\n\n"
            "[markdown]\\#\\# Ist **fett** _schräg_ und [verlinkt](http\\://x.ee)? ![Bild](b.png){=`Ja` "
            "~Nein}\n\n"
            "\\{mlang de\\}Hallo?\\{mlang\\}\\{mlang et\\}Tere?\\{mlang\\}{=<span lang\\=\"de\" "
            "class\\=\"multilang\">Ja</span><span lang\\=\"et\" class\\=\"multilang\">Jah</span> ~Ei}\n";
        // Estonian is the default language, so texts that name no language are stored under id 3.
        // The answers of the true/false question are expected in Estonian as well.
        const ImportedQuestions imported =
            Gift::parse(file, QStringLiteral("quelle.gift"), bankLanguages(), bankLanguages().at(2));
        QCOMPARE(imported.problem, QString());
        // Eight of the thirteen entries become questions. The category loses its $course$ prefix,
        // and an answer block in the middle of a sentence leaves a blank of five underscores. A
        // positive weight counts as right, so 50% gives "Galilee*" while -50% leaves "Bethlehem"
        // unmarked.
        QCOMPARE(
            described(imported.categories, 3),
            (QStringList{
                QStringLiteral("Erdkunde/Flüsse: Welcher Fluss fließt durch Wien? | Rhein, Donau*, Elbe"),
                QStringLiteral(
                    "Erdkunde/Flüsse: Grant is _____ in Grant's tomb. | buried, entombed*, living"),
                QStringLiteral("Erdkunde/Flüsse: Tallinn on Eesti pealinn. | Tõene*, Väär"),
                QStringLiteral("Erdkunde/Flüsse: From | Jerusalem, Bethlehem, Galilee*, Nazareth*"),
                QStringLiteral("Erdkunde/Flüsse: Ist fett & õige?\nZeile | Ja*, Nein"),
                QStringLiteral("Erdkunde/Flüsse: 1 + 2 = 3 {wahr}? | ja*, nein"),
                QStringLiteral("Erdkunde/Flüsse: Ist fett schräg und verlinkt? | Ja*, Nein"),
                QStringLiteral("Erdkunde/Flüsse: Tere? | Jah*, Ei"),
            }));
        // Each language its multi-language parts name; the others keep none, for the import to fill.
        const Question &greeting = imported.categories.first().questions.last();
        QCOMPARE(greeting.texts.text(greeting.texts.indexOf(1)), QStringLiteral("Hallo?"));
        QCOMPARE(greeting.answers.first().texts.text(greeting.answers.first().texts.indexOf(1)),
                 QStringLiteral("Ja"));
        // "Ei" has no language parts, so it belongs to the default language alone and German has
        // no entry, not an empty one.
        QCOMPARE(greeting.answers.last().texts.indexOf(1), -1);
        const Question &first = imported.categories.first().questions.first();
        QCOMPARE(first.answers.at(1).explanations.text(0), QStringLiteral("Richtig: die Donau."));
        const Question &trueFalse = imported.categories.first().questions.at(2);
        // For true/false questions GIFT puts the feedback for a wrong response first. In {TRUE
        // #Vale #Õige} the second text therefore belongs to the right answer, which is at position
        // 0.
        QCOMPARE(trueFalse.answers.at(0).explanations.text(0), QStringLiteral("Õige"));
        QCOMPARE(trueFalse.answers.at(1).explanations.text(0), QStringLiteral("Vale"));
        // Entries follow the file's order, with the question's name in brackets where it has one;
        // the description has none. Media come last as one total: x.png from the HTML text and
        // b.png from the Markdown text make 2.
        QCOMPARE(imported.leftOut, (QStringList{
                                       QStringLiteral("quelle.gift, line 22 (Kurz): a short-answer question"),
                                       QStringLiteral("quelle.gift, line 24 (Num): a numerical question"),
                                       QStringLiteral("quelle.gift, line 26 (Match): a matching question"),
                                       QStringLiteral("quelle.gift, line 28 (Essay): an essay question"),
                                       QStringLiteral("quelle.gift, line 32: a description, not a question"),
                                       QStringLiteral("2 picture(s) or other media in the texts"),
                                   }));
    }

    void textFormatsBecomePlainText_data()
    {
        // The format travels as an int and is cast back in the test, so the enum needs no metatype
        // declaration for QFETCH.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("media");
        const int markdown = int(PlatformFile::TextFormat::Markdown);
        QTest::newRow("markdown marks")
            << markdown << QStringLiteral("# Titel\n**fett** und *schräg*, __auch__ _so_")
            << QStringLiteral("Titel\nfett und schräg, auch so") << 0;
        // A link keeps its words and loses its address, while a picture goes entirely, its
        // alternative text included, and is counted. The space before it is trimmed.
        QTest::newRow("markdown link and picture")
            << markdown << QStringLiteral("Siehe [die Seite](https://x.ee/a_b) ![Bild](p.png)")
            << QStringLiteral("Siehe die Seite") << 1;
        // Underscores inside a word or in a run are not emphasis. Removing them would damage names
        // and erase the blank that stands for a missing word.
        QTest::newRow("markdown keeps a blank and names")
            << markdown << QStringLiteral("my_var is _____ here") << QStringLiteral("my_var is _____ here")
            << 0;
        // Stars that are escaped or inside code are text. Only the backslashes and the backticks
        // disappear.
        QTest::newRow("markdown escapes and code")
            << markdown << QStringLiteral("\\*nicht\\* `a*b`") << QStringLiteral("*nicht* a*b") << 0;
        // Removing the quote mark is not enough: the entity and the tags inside the quote are
        // resolved too.
        QTest::newRow("markdown quote holding HTML")
            << markdown << QStringLiteral("> Zitat &amp; <b>mehr</b>") << QStringLiteral("Zitat & mehr") << 0;
        QTest::newRow("html") << int(PlatformFile::TextFormat::Html)
                              << QStringLiteral("a<br>b &otilde;<img src=x>") << QStringLiteral("a\nb õ")
                              << 1;
        // Plain text keeps tags and stars as they are and loses just the surrounding spaces.
        QTest::newRow("plain") << int(PlatformFile::TextFormat::Plain) << QStringLiteral(" <b>x</b> **y** ")
                               << QStringLiteral("<b>x</b> **y**") << 0;
    }

    void textFormatsBecomePlainText()
    {
        QFETCH(int, format);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(int, media);
        int counted = 0;
        QCOMPARE(PlatformFile::plainTextOf(text, PlatformFile::TextFormat(format), counted), plain);
        QCOMPARE(counted, media);
    }

    void giftWithAnOpenBraceIsRefusedWithItsLine()
    {
        const ImportedQuestions imported =
            Gift::parse("Eins? {=a ~b}\n\nZwei? {\n=a\n\n~b\n", QStringLiteral("f.gift"), bankLanguages(),
                        bankLanguages().at(0));
        QCOMPARE(imported.problem, QStringLiteral("f.gift, line 3: a { that is never closed."));
        QVERIFY(imported.categories.isEmpty());
    }

    // Every character GIFT gives a meaning, line breaks, German and Estonian letters: written and read
    // back, the texts, right marks and explanations are the bank's.
    void giftRoundTrip()
    {
        const QString hard = QStringLiteral("Õun ~ = # { } : \\ // Äpfel\nzweite Zeile");
        UserDataBase bank;
        Category category(1);
        category.texts = {LanguageText(2, QStringLiteral("Küche: šokk"))};
        Question question(1);
        question.texts = {LanguageText(2, hard)};
        for (int i = 0; i < 3; ++i) {
            Answer answer(i + 1);
            answer.texts = {LanguageText(2, QStringLiteral("Antwort %1 %2").arg(i).arg(hard))};
            // The plus binds tighter than the conditional, so answer 1 gets an empty explanation
            // and the others get "Weil " followed by the hard text. This covers explanations both
            // present and empty.
            answer.explanations = {LanguageText(2, i == 1 ? QString() : QStringLiteral("Weil ") + hard)};
            // Answers 0 and 2 are right, so more than one right mark has to survive the trip.
            answer.setTrue(i != 1);
            question.addAnswer(answer);
        }
        category.addQuestion(question);
        // A block holding nothing but right answers reads as a short-answer question, like "Kurz"
        // above, so the writer has to keep this one recognizable as a choice. Its text also opens
        // with a bracketed word, the place where a format such as [html] would stand.
        Question lone(2);
        lone.texts = {LanguageText(2, QStringLiteral("[Nur] eine Antwort"))};
        Answer only(9);
        only.texts = {LanguageText(2, QStringLiteral("žürii"))};
        only.explanations = {LanguageText(2, QString())};
        only.setTrue(true);
        lone.addAnswer(only);
        category.addQuestion(lone);
        bank.categories = {category};
        QStringList leftOut;
        const QByteArray written = PlatformFormats::write(PlatformFormat::Gift, bank, 2, leftOut);
        QCOMPARE(leftOut, QStringList());
        // The default language is English, id 2, the same one the bank was written in. GIFT texts
        // without language parts take the default, so another choice here would file them under
        // the wrong id.
        const ImportedQuestions back =
            Gift::parse(written, QStringLiteral("back.gift"), bankLanguages(), bankLanguages().at(1));
        QCOMPARE(back.problem, QString());
        QCOMPARE(back.leftOut, QStringList());
        QCOMPARE(described(back.categories, 2), described(bank.categories, 2));
        const QList<Answer> &answers = back.categories.first().questions.first().answers;
        // The described lines carry no explanations, so they are compared here, including the
        // empty one of answer 1.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(answers.at(i).explanations.text(0),
                     bank.categories.first().questions.first().answers.at(i).explanations.text(0));
    }

    // As a platform's export writes it: CDATA, HTML, hints and general feedback, categories under
    // $course$, the multi-language filters' spans and {mlang}, a question kind the bank cannot hold.
    void moodleXmlAsPlatformsWriteIt()
    {
        const QByteArray file = R"(<?xml version="1.0" encoding="UTF-8"?>
<quiz>
  <question type="category">
    <category><text>$course$/Default for Keeled</text></category>
    <info format="moodle_auto_format"><text>The default category.</text></info>
  </question>
  <question type="multichoice">
    <name><text>Õun</text></name>
    <questiontext format="html">
      <text><![CDATA[<p><span lang="de" class="multilang">Was ist ein <b>Apfel</b>?</span><span lang="et" class="multilang">Mis on õun?</span></p>]]></text>
    </questiontext>
    <generalfeedback format="html"><text>Puuvili.</text></generalfeedback>
    <defaultgrade>1.0000000</defaultgrade>
    <single>true</single>
    <answer fraction="100" format="html">
      <text><![CDATA[{mlang de}Obst{mlang}{mlang et}Puuvili{mlang}]]></text>
      <feedback format="html"><text><![CDATA[<p>Richtig &amp; gut</p>]]></text></feedback>
    </answer>
    <answer fraction="-50" format="moodle_auto_format">
      <text>Gemüse</text>
      <feedback format="html"><text></text></feedback>
    </answer>
    <hint format="html"><text>Denk nach.</text></hint>
  </question>
  <question type="truefalse">
    <name><text>Tallinn</text></name>
    <questiontext format="markdown"><text>**Tallinn** on _pealinn_.</text></questiontext>
    <answer fraction="100"><text>true</text><feedback><text>Jah.</text></feedback></answer>
    <answer fraction="0"><text>false</text><feedback><text>Ei.</text></feedback></answer>
  </question>
  <question type="shortanswer">
    <name><text>Kurz</text></name>
    <questiontext><text>Wer?</text></questiontext>
  </question>
</quiz>
)";
        const QList<languageType> languages = bankLanguages();
        const ImportedQuestions imported = PlatformFormats::parse(
            PlatformFormat::MoodleXml, file, QStringLiteral("kurs.xml"), languages, languages.at(2));
        QCOMPARE(imported.problem, QString());
        // German exists only where a text has a German part. The category, "Gemüse" and the whole
        // second question have none and went to the default language. The right mark belongs to
        // the answer, not to a text, so it shows even beside "(none)".
        QCOMPARE(described(imported.categories, 1),
                 (QStringList{QStringLiteral("(none): Was ist ein Apfel? | Obst*, (none)"),
                              QStringLiteral("(none): (none) | (none)*, (none)")}));
        QCOMPARE(described(imported.categories, 3),
                 (QStringList{QStringLiteral("Default for Keeled: Mis on õun? | Puuvili*, Gemüse"),
                              QStringLiteral("Default for Keeled: Tallinn on pealinn. | Tõene*, Väär")}));
        const QList<Answer> &answers = imported.categories.first().questions.first().answers;
        QCOMPARE(answers.first().explanations.text(0), QStringLiteral("Richtig & gut"));
        QCOMPARE(imported.leftOut, QStringList{QStringLiteral(
                                       "kurs.xml, line 31 (Kurz): a question of the kind \"shortanswer\"")});
    }

    void malformedMoodleXmlIsRefusedWithItsLine()
    {
        const ImportedQuestions imported = PlatformFormats::parse(
            PlatformFormat::MoodleXml, "<quiz>\n<question type=\"multichoice\">\n</quiz>\n",
            QStringLiteral("f.xml"), {languageType(1, QStringLiteral("DE"))},
            languageType(1, QStringLiteral("DE")));
        QVERIFY2(imported.problem.startsWith(QStringLiteral("f.xml, line 3: ")),
                 qPrintable(imported.problem));
        QVERIFY(imported.categories.isEmpty());
    }

    // A bank in three languages, with German and Estonian letters, markup and line breaks, goes out and
    // comes back with every text, right mark and explanation in every language.
    void moodleXmlRoundTripInEveryLanguage()
    {
        const QList<languageType> languages = bankLanguages();
        // Each language carries its own difficulty: markup characters and "]]>", which would end a
        // CDATA section early, in German; a line break in English; further letters in Estonian.
        // The "<b>" is literal text here and has to come back as such, not as formatting.
        const auto three = [](const QString &text) {
            return LanguageTexts{LanguageText(1, text + QStringLiteral(" Äpfel <b> & ]]>")),
                                 LanguageText(2, text + QStringLiteral(" apples\nline")),
                                 LanguageText(3, text + QStringLiteral(" õunad ž"))};
        };
        UserDataBase bank;
        bank.languages = languages;
        Category category(1);
        category.texts = three(QStringLiteral("Küche"));
        Question question(1);
        question.texts = three(QStringLiteral("Frage"));
        for (int i = 0; i < 3; ++i) {
            Answer answer(i + 1);
            answer.texts = three(QStringLiteral("Antwort %1").arg(i));
            answer.explanations = three(QStringLiteral("Weil %1").arg(i));
            answer.setTrue(i != 2);
            question.addAnswer(answer);
        }
        category.addQuestion(question);
        Question untranslated(2);
        // Written in the second language only: the first language's placeholder names nothing either.
        untranslated.texts = {LanguageText(1, QStringLiteral(" SAMPLE TEXT ")),
                              LanguageText(2, QStringLiteral("Only English")),
                              LanguageText(3, QStringLiteral(" SAMPLE TEXT "))};
        // The answer follows the same pattern as its question, so both must come back with English
        // alone filled in by the file.
        Answer only(9);
        only.texts = {LanguageText(1, QStringLiteral(" SAMPLE TEXT ")),
                      LanguageText(2, QStringLiteral("Yes")),
                      LanguageText(3, QStringLiteral(" SAMPLE TEXT "))};
        only.setTrue(true);
        untranslated.addAnswer(only);
        category.addQuestion(untranslated);
        bank.categories = {category};
        QStringList leftOut;
        // No language of this bank has the id 0. The output is expected to hold all three, unlike
        // the exports above, which name one.
        const QByteArray written = PlatformFormats::write(PlatformFormat::MoodleXml, bank, 0, leftOut);
        QCOMPARE(leftOut, QStringList());
        ImportedQuestions read = PlatformFormats::parse(
            PlatformFormat::MoodleXml, written, QStringLiteral("back.xml"), languages, languages.first());
        QCOMPARE(read.problem, QString());
        // Into a bank, as an import goes: languages without a text get the placeholder again.
        UserDataBase back;
        // The languages have to be set before combining, since they tell the import which texts
        // are missing and need the placeholder.
        back.languages = languages;
        combineImported(back, std::move(read.categories));
        // Placeholders are compared too: for German, the second question has to read " SAMPLE TEXT
        // " again, spaces included.
        for (const languageType &language : languages)
            QCOMPARE(described(back.categories, language.id), described(bank.categories, language.id));
        // A language still holding the placeholder is not written: a platform would show it to learners.
        QVERIFY(!written.contains("SAMPLE TEXT"));
        const QList<Answer> &answers = back.categories.first().questions.first().answers;
        for (int i = 0; i < 3; ++i) {
            const LanguageTexts &sent = bank.categories.first().questions.first().answers.at(i).explanations;
            const LanguageTexts &got = answers.at(i).explanations;
            // The text is looked up by language id, so the comparison doesn't depend on the order
            // in which the languages came back.
            for (int k = 0; k < sent.size(); ++k)
                QCOMPARE(got.text(got.indexOf(sent.langId(k))), sent.text(k));
        }
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestEditorPlatforms)
#include "tst_editorplatforms.moc"
