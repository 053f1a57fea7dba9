// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankcheck.h"
#include "editor/model/banksearch.h"
#include "editor/model/category.h"
#include "editor/model/rowfingerprint.h"
#include "editor/model/userdatabase.h"
#include "tests/editor/samplebank.h"

#include <QTest>

#include <functional>

// Runs the editor's bank model without a window: ids spreading from a category to its questions
// and answers, texts in several languages being aligned, packed and marked for import, row
// fingerprints, and what the bank check, the excerpts and the search report. A slot ending in
// _data fills a table, and the slot of the same name then runs once per row and fetches the
// columns by name. Each row of the bank check holds a function that alters a fresh cleanBank(), so
// no row sees another's change. The index test compares an index kept up to date edit by edit with
// one built anew.
Q_DECLARE_METATYPE(LanguageText)

namespace {

// The ids match those newTexts() gives its entries, in the same order. Position 0 of a text list
// from samplebank.h is therefore DE, 1 is EN and 2 is EE, which the rows below rely on when they
// call setText() with a position.
QList<languageType> threeLanguages()
{
    return {languageType(1, QStringLiteral("DE")), languageType(2, QStringLiteral("EN")),
            languageType(3, QStringLiteral("EE"))};
}

// Question 5 with answers 100, 101 and so on. No category id is set, so a test can see one arrive.
Question questionWithAnswers(int answers)
{
    Question question(5);
    for (int i = 0; i < answers; ++i)
        question.addAnswer(Answer(100 + i, &question));
    return question;
}

// A saved bank of one category with two questions of four answers, the first right, in DE, EN and EE.
UserDataBase cleanBank()
{
    UserDataBase bank;
    bank.languages = threeLanguages();
    // newCategory() marks the elements and their texts New. The bank check tells some cases apart
    // by these states, so a row that needs an element as read from a file sets Unchanged itself.
    bank.categories << newCategory(2, QStringLiteral("Tiere"));
    bank.categories[0].setId(10);
    // Questions get the ids 20 and 21, and their answers 30 to 33 and 34 to 37: the last answer of
    // the second question is 30 + 4 * 1 + 3 = 37. The expected problems name elements by these
    // ids, so a change here means changing those strings too.
    for (int q = 0; q < 2; ++q) {
        bank.categories[0].questions[q].setId(20 + q);
        for (int a = 0; a < 4; ++a)
            bank.categories[0].questions[q].answers[a].setId(30 + 4 * q + a);
    }
    return bank;
}

// Each problem as "kind, level id, language".
QStringList problemsOf(const UserDataBase &bank)
{
    // The order is the one the check reports in. A problem that belongs to no single language ends
    // in a comma and a space, as in "no right answer, 1 20, ".
    QStringList found;
    for (const BankCheck::Problem &problem : BankCheck::check(bank))
        found.append(QStringLiteral("%1, %2 %3, %4")
                         .arg(BankCheck::kindName(problem.kind))
                         .arg(problem.level)
                         .arg(problem.id)
                         .arg(problem.language));
    return found;
}

using BankChange = std::function<void(UserDataBase &)>;

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope. It lets a test table hold a function as a column value.
Q_DECLARE_METATYPE(BankChange)

class TestEditorBank : public QObject
{
    Q_OBJECT

private slots:
    void idsReachCopiesAndChildren()
    {
        Category category(7);
        // Const, and its answers carry no category id yet: addQuestion() has to set the ids in the
        // copy it stores.
        const Question original = questionWithAnswers(4);
        category.addQuestion(original);
        const Question &copy = category.questions.first();
        QCOMPARE(copy.categoryId, 7);
        // The owner is the address of this very category, so the check holds as long as the local
        // is neither copied nor moved.
        QCOMPARE(copy.owner, &category);
        for (const Answer &answer : copy.answers)
            QCOMPARE(answer.categoryId, 7);
        QCOMPARE(original.categoryId, 0); // the question passed in stays as it was
        QCOMPARE(original.answers.first().categoryId, 0);

        // The id set on a question has to reach its answers, and the one set on a category below
        // has to go down two levels, to the questions and their answers.
        category.questions.first().setId(12);
        for (const Answer &answer : category.questions.first().answers)
            QCOMPARE(answer.questionId, 12);

        category.setId(9);
        QCOMPARE(category.questions.first().categoryId, 9);
        QCOMPARE(category.questions.first().answers.last().categoryId, 9);
    }

    void answersTakeTheIdsOfTheirQuestion()
    {
        Question question = questionWithAnswers(2);
        // Written straight into the fields, past the setters, so the answers keep their old ids
        // until syncAnswerIds() hands them on. setCategoryId() further down needs no such second
        // call.
        question.id = 31;
        question.categoryId = 4;
        question.syncAnswerIds();
        QCOMPARE(question.answers.at(1).questionId, 31);
        QCOMPARE(question.answers.at(1).categoryId, 4);
        question.setCategoryId(6);
        QCOMPARE(question.answers.at(0).categoryId, 6);
    }

    void alignTexts_data()
    {
        // Expected entries read "language id/state/text". The states print as numbers: 0 New, 1
        // Changed, 2 Deleted, 3 Unchanged.
        QTest::addColumn<QList<LanguageText>>("entries");
        QTest::addColumn<QList<languageType>>("languages");
        QTest::addColumn<QStringList>("expected");
        const QList<languageType> three = threeLanguages();
        // A language not yet saved has the id -1 and the state New. Texts for it cannot be matched
        // by a stored id.
        QList<languageType> withNew = three;
        withNew.append(languageType(-1, QStringLiteral("FI")));
        withNew.last().state = New;
        QList<languageType> doubled = three;
        doubled.append(languageType(2, QStringLiteral("EN")));

        // With nothing to align, each language still gets an entry, filled with the sample text
        // and marked New (0).
        QTest::newRow("no texts") << QList<LanguageText>{} << three
                                  << QStringList{"1/0/ SAMPLE TEXT ", "2/0/ SAMPLE TEXT ",
                                                 "3/0/ SAMPLE TEXT "};
        // The result follows the order of the languages, not of the entries. Of the two entries
        // for language 1 the first wins, so Katze stays and Mieze goes; language 9 is not in the
        // list and is dropped; language 2 has no entry and is filled in.
        QTest::newRow("reordered, duplicate and foreign entries")
            << QList<LanguageText>{{3, "Kass", Unchanged},
                                   {1, "Katze", Unchanged},
                                   {1, "Mieze", Unchanged},
                                   {9, "Kissa", Unchanged}}
            << three << QStringList{"1/3/Katze", "2/0/ SAMPLE TEXT ", "3/3/Kass"};
        // The New language takes no place in the result and its text is left out: four languages
        // go in, three entries come out.
        QTest::newRow("language added since the last save")
            << QList<LanguageText>{{-1, "Kissa", New}, {2, "Cat", Unchanged}} << withNew
            << QStringList{"1/0/ SAMPLE TEXT ", "2/3/Cat", "3/0/ SAMPLE TEXT "};
        // The result has one entry per listed language, even for a repeated id, so Cat appears at
        // both places.
        QTest::newRow("language listed twice")
            << QList<LanguageText>{{2, "Cat", Unchanged}} << doubled
            << QStringList{"1/0/ SAMPLE TEXT ", "2/3/Cat", "3/0/ SAMPLE TEXT ", "2/3/Cat"};
    }

    void alignTexts()
    {
        QFETCH(QList<LanguageText>, entries);
        QFETCH(QList<languageType>, languages);
        QFETCH(QStringList, expected);
        LanguageTexts texts;
        for (const LanguageText &entry : entries)
            texts.append(entry);
        QStringList aligned;
        // The leading :: is needed because this slot has the same name as the free function and
        // would hide it.
        for (const LanguageText &text : ::alignTexts(texts, languages))
            aligned << QStringLiteral("%1/%2/%3").arg(text.langId).arg(text.state).arg(text.text);
        QCOMPARE(aligned, expected);
    }

    // Texts are packed into one block: a change in one entry must leave the others as they were.
    void packedTextsKeepTheirNeighbours()
    {
        // The letters take different numbers of bytes and the emoji is two QChars, so an offset
        // counted in the wrong unit would show up in a neighbour. The middle entry is empty and
        // starts where the next one starts.
        LanguageTexts texts = {{1, "Größe", Unchanged}, {2, "", New}, {3, "õun ja šokk 😀", Changed}};
        // Each step moves what lies behind it: the empty middle entry grows, then the first
        // shrinks to nothing, then the last is cut to one letter.
        texts.setText(1, QStringLiteral("Size, much longer than before"));
        texts.setText(0, QString());
        texts.setText(2, QStringLiteral("õ"));
        texts.setLangId(1, 7);
        texts.setState(0, Deleted);
        QStringList entries;
        for (const LanguageText &text : texts)
            entries << QStringLiteral("%1/%2/%3").arg(text.langId).arg(text.state).arg(text.text);
        // setText() leaves language and state alone: the second entry is still New (0) and the
        // third still Changed (1).
        QCOMPARE(entries, QStringList({"1/2/", "7/0/Size, much longer than before", "3/1/õ"}));
        QCOMPARE(texts.indexOf(3), 2);
        // Language 2 became 7 above, so a lookup by the old id finds nothing and gives -1.
        QCOMPARE(texts.indexOf(2), -1);
        // Appending has to work on a block whose entries have already changed length, and leave
        // the entry before the new one as it was.
        texts.append(LanguageText(4, QStringLiteral("Tänav"), New));
        QCOMPARE(texts.last().text, QStringLiteral("Tänav"));
        QCOMPARE(texts.text(2), QStringLiteral("õ"));
        QVERIFY(texts != LanguageTexts());
    }

    void fingerprintSeesEveryByte()
    {
        // The second text is added only when one is passed: a default QByteArray is null, while an
        // empty literal is not. The character given to the constructor is the same for each row
        // here, so differences come from the texts.
        const auto fingerprint = [](const QByteArray &first, const QByteArray &second = QByteArray()) {
            RowFingerprint row('T');
            row.add(RowReader::Text{first.constData(), int(first.size())});
            if (!second.isNull())
                row.add(RowReader::Text{second.constData(), int(second.size())});
            return row.value();
        };
        // Every length up to past two 16-byte steps, every byte changed in turn.
        for (int size = 0; size <= 40; ++size) {
            // Exactly size bytes, cut even through the middle of a letter, since the fingerprint
            // is taken over bytes and not characters.
            const QByteArray text =
                QByteArray("Öö tänav ja šokk, groß und klein: äü").leftJustified(size, 'x', true);
            QVERIFY(fingerprint(text) != fingerprint(text + 'x'));
            for (int at = 0; at < size; ++at) {
                QByteArray changed = text;
                // Flipping one bit gives a different byte whatever was there, so the comparison is
                // never between equal texts.
                changed[at] = char(changed[at] ^ 0x20);
                QVERIFY2(fingerprint(changed) != fingerprint(text),
                         qPrintable(QStringLiteral("%1/%2").arg(size).arg(at)));
            }
        }
        // The same three bytes in both rows: where one column ends and the next begins has to
        // count.
        QVERIFY(fingerprint("ab", "c") != fingerprint("a", "bc"));
        // A default Text and an empty one have to give different values, so a row that goes from
        // one to the other is seen as changed.
        QVERIFY(RowFingerprint('T').add(RowReader::Text{}).value() != fingerprint(""));
    }

    void textForLanguageFallsBack()
    {
        // Language 2 is there twice and the first entry is the one shown. A language without an
        // entry gives "Sample Text", which is spelled differently from the " SAMPLE TEXT "
        // alignTexts() fills in.
        const LanguageTexts texts = {{1, "Katze", Unchanged}, {2, "Cat", Unchanged}, {2, "Kitty", Unchanged}};
        QCOMPARE(textForLanguage(texts, 2), QStringLiteral("Cat"));
        QCOMPARE(textForLanguage(texts, 3), QStringLiteral("Sample Text"));
        QCOMPARE(textForLanguage({}, 1), QStringLiteral("Sample Text"));
    }

    void markingForImport()
    {
        Category category(1);
        category.texts = {{1, "Tiere", Unchanged}, {2, "Animals", Unchanged}};
        Question question(2);
        question.texts = {{1, "Was?", Unchanged}};
        Answer answer(3, &question);
        answer.texts = {{1, "Hund", Unchanged}};
        answer.explanations = {{1, "Weil", Unchanged}, {2, "Because", Unchanged}};
        question.addAnswer(answer);
        category.addQuestion(question);
        QList<Category> categories = {category};

        // A copy, so that categories still has its old states when markAllNew() is tried on it
        // below.
        QList<Category> imported = categories;
        // Only the first entry of each text list moves to language 4 and becomes New. The
        // explanations show both sides: Weil goes from language 1 to 4, Because stays at language
        // 2 and Unchanged.
        markImported(imported, 4);
        const Answer &importedAnswer = imported.first().questions.first().answers.first();
        QCOMPARE(imported.first().state, int(New));
        QCOMPARE(importedAnswer.state, int(New));
        QCOMPARE(imported.first().texts.first().langId, 4);
        QCOMPARE(imported.first().texts.first().state, int(New));
        QCOMPARE(imported.first().texts.last().langId, 2); // only the first entry moves
        QCOMPARE(importedAnswer.explanations.first().langId, 4);
        QCOMPARE(importedAnswer.explanations.last().state, int(Unchanged));

        // Here each entry becomes New. The last entries are looked at because markImported()
        // leaves those as they are.
        markAllNew(categories);
        QCOMPARE(categories.first().texts.last().state, int(New));
        QCOMPARE(categories.first().questions.first().answers.first().explanations.last().state, int(New));
    }

    // Each small bank has one kind of problem; levels are 0 category, 1 question, 2 answer.
    void bankCheck_data()
    {
        QTest::addColumn<BankChange>("change");
        QTest::addColumn<QStringList>("problems");
        // Returns a reference so that a change reaches the bank itself. The rows capture this
        // lambda by copy, since they run after this function has returned.
        const auto q0 = [](UserDataBase &bank) -> Question & { return bank.categories[0].questions[0]; };
        QTest::newRow("clean") << BankChange([](UserDataBase &) {}) << QStringList();
        QTest::newRow("no right answer")
            << BankChange([q0](UserDataBase &bank) { q0(bank).answers[0].setTrue(false); })
            << QStringList{QStringLiteral("no right answer, 1 20, ")};
        // Three of four answers are marked Deleted and the right one is left, so the bank lacks a
        // second answer but not a right one.
        QTest::newRow("marked answers do not count") << BankChange([q0](UserDataBase &bank) {
            for (int a = 1; a < 4; ++a)
                q0(bank).answers[a].state = Deleted;
        }) << QStringList{QStringLiteral("fewer than two answers, 1 20, ")};
        // A question without answers has no right one either, yet only the count is reported.
        QTest::newRow("no answers") << BankChange([q0](UserDataBase &bank) { q0(bank).answers.clear(); })
                                    << QStringList{QStringLiteral("fewer than two answers, 1 20, ")};
        QTest::newRow("explanation missing in Estonian") << BankChange([q0](UserDataBase &bank) {
            q0(bank).answers[0].explanations.setText(2, QString());
        }) << QStringList{QStringLiteral("right answer without explanation, 2 30, EE")};
        // A text of nothing but white space counts as empty.
        QTest::newRow("empty English category name") << BankChange([](UserDataBase &bank) {
            bank.categories[0].texts.setText(1, QStringLiteral(" "));
        }) << QStringList{QStringLiteral("empty text, 0 10, EN")};
        // The question is still New, as cleanBank() left it, so the sample text counts as left
        // there by the writer. The next row differs in the states: a question read from a file
        // with a New text means that the load filled the gap.
        QTest::newRow("sample text left") << BankChange([](UserDataBase &bank) {
            bank.categories[0].questions[1].texts.setText(2, QStringLiteral(" SAMPLE TEXT "));
        }) << QStringList{QStringLiteral("text is still SAMPLE TEXT, 1 21, EE")};
        QTest::newRow("a text the file lacks, filled in by the load") << BankChange([](UserDataBase &bank) {
            bank.categories[0].questions[1].state = Unchanged; // as read
            LanguageTexts &texts = bank.categories[0].questions[1].texts;
            texts.setText(2, QStringLiteral(" SAMPLE TEXT "));
            texts.setState(2, New);
        }) << QStringList{QStringLiteral("no text in this language, 1 21, EE")};
        QTest::newRow("an explanation of 251 characters") << BankChange([q0](UserDataBase &bank) {
            q0(bank).answers[0].explanations.setText(0, QStringLiteral("ä").repeated(251));
        }) << QStringList{QStringLiteral("explanation longer than 250 characters, 2 30, DE")};
        // The second question gets the first one's German text. The later of the two is reported,
        // and only for the language in which they agree.
        QTest::newRow("same question twice, in German only") << BankChange([](UserDataBase &bank) {
            bank.categories[0].questions[1].texts.setText(0, QStringLiteral("Question 0 DE"));
        }) << QStringList{QStringLiteral("same question twice in the category, 1 21, DE")};
        QTest::newRow("category without questions") << BankChange([](UserDataBase &bank) {
            bank.categories << newCategory(0, QStringLiteral("Leer"));
            bank.categories[1].setId(11);
        }) << QStringList{QStringLiteral("category without questions, 0 11, ")};
        // One character over the limit. The limit counts characters and not bytes: the row with
        // 250 Estonian letters passes although each takes two bytes in UTF-8.
        QTest::newRow("251 characters") << BankChange([q0](UserDataBase &bank) {
            q0(bank).answers[1].texts.setText(0, QStringLiteral("ä").repeated(251));
        }) << QStringList{QStringLiteral("text longer than 250 characters, 2 31, DE")};
        QTest::newRow("250 Estonian letters") << BankChange([q0](UserDataBase &bank) {
            q0(bank).answers[1].texts.setText(2, QStringLiteral("õ").repeated(250));
        }) << QStringList();
        // An empty category would be reported, as the row "category without questions" shows, but
        // not once it is marked Deleted.
        QTest::newRow("a marked category is not checked") << BankChange([](UserDataBase &bank) {
            bank.categories << newCategory(0, QStringLiteral("Leer"));
            bank.categories[1].state = Deleted;
        }) << QStringList();
        // No element has a text for language 4, so a check of it would report each of them.
        QTest::newRow("a language added since the save is not checked") << BankChange([](UserDataBase &bank) {
            languageType added(4, QStringLiteral("FI"));
            added.state = New;
            bank.languages << added;
        }) << QStringList();
    }

    void bankCheck()
    {
        QFETCH(BankChange, change);
        QFETCH(QStringList, problems);
        // Built anew for each row, as the change spoils it. The whole list is compared, so an
        // extra problem fails the row as much as a missing one.
        UserDataBase bank = cleanBank();
        change(bank);
        QCOMPARE(problemsOf(bank), problems);
    }

    // What a found row shows of a long text: the words found, marked, with some text around them.
    void excerptShowsTheWordsFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("shown");
        // Far longer than the 40 characters asked for, so the text has to be cut. The expected
        // pieces break between words, with an ellipsis at each end where something was left out.
        const QString longText =
            QStringLiteral("Üks kaks kolm neli viis kuus seitse kaheksa üheksa kümme ").repeated(3);
        QTest::newRow("short text whole") << "Äpfel und Birnen"
                                          << "BIRN"
                                          << "Äpfel und Birnen";
        QTest::newRow("found near the end") << longText + QStringLiteral("Öökull lendab.") << "ÖÖKULL"
                                            << QStringLiteral("…kaheksa üheksa kümme Öökull lendab.");
        QTest::newRow("found at the start") << QStringLiteral("Öökull ") + longText << "öökull"
                                            << QStringLiteral("Öökull Üks kaks kolm neli viis kuus…");
        QTest::newRow("in the middle") << longText + QStringLiteral("Straße ") + longText << "STRAßE"
                                       << QStringLiteral("…kümme Straße Üks kaks kolm neli viis…");
        // An empty expected text stands for a piece that does not occur.
        QTest::newRow("not held") << longText << "Öökull" << QString();
    }

    void excerptShowsTheWordsFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, piece);
        QFETCH(QString, shown);
        const Excerpt excerpt = excerptOf(text, piece, 40);
        if (shown.isEmpty()) {
            QCOMPARE(excerpt.start, -1);
            return;
        }
        QCOMPARE(excerpt.text, shown);
        // Start and length have to point at the found words within the excerpt, not within the
        // whole text. The ellipsis in front counts as a character.
        QCOMPARE(excerpt.text.mid(excerpt.start, excerpt.length).toCaseFolded(), piece.toCaseFolded());
    }

    // Case does not count, accents do; every kind of text in every language is searched.
    void search_data()
    {
        // A hit reads "text @ language category question answer explanation". The numbers after
        // the language are positions in the bank, not ids, with -1 for a level the hit does not
        // reach; the last is 1 for an explanation and 0 for a text.
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("upper case finds lower") << "ÄPFEL" << QStringList{"Äpfel und Birnen @ 1 0 -1 -1 0"};
        QTest::newRow("no umlaut, no match") << "apfel" << QStringList();
        QTest::newRow("Estonian letters")
            << "ÕUN" << QStringList{"Õunad ja pirnid @ 3 0 -1 -1 0", "Õunu võib süüa. @ 3 0 0 0 1"};
        QTest::newRow("an explanation") << "süüa" << QStringList{"Õunu võib süüa. @ 3 0 0 0 1"};
        QTest::newRow("twice in one text is one hit")
            << "Answer" << QStringList{"An answer, an answer @ 2 0 0 0 0"};
        // Birnen ends one text and The begins another: texts that may lie side by side in the
        // index must not run together.
        QTest::newRow("not across two texts") << "birnenthe" << QStringList();
        // Full case folding would turn ß into ss and make this match, so the search has to keep
        // the two apart.
        QTest::newRow("ß is not ss") << "STRASSE" << QStringList();
        QTest::newRow("ß in upper case text") << "straße" << QStringList{"STRAßE @ 1 0 0 1 0"};
    }

    void search()
    {
        QFETCH(QString, piece);
        QFETCH(QStringList, found);
        UserDataBase bank;
        bank.languages = threeLanguages();
        Category fruit;
        fruit.texts = {LanguageText(1, QStringLiteral("Äpfel und Birnen"), Unchanged),
                       LanguageText(2, QStringLiteral("Apples and pears"), Unchanged),
                       LanguageText(3, QStringLiteral("Õunad ja pirnid"), Unchanged)};
        Question question;
        // Only one language here, and the answers below have one each: the index has to cope with
        // texts missing in the others.
        question.texts = {LanguageText(2, QStringLiteral("The question"), Unchanged)};
        Answer first;
        first.texts = {LanguageText(2, QStringLiteral("An answer, an answer"), Unchanged)};
        first.explanations = {LanguageText(3, QStringLiteral("Õunu võib süüa."), Unchanged)};
        Answer second;
        second.texts = {LanguageText(1, QStringLiteral("STRAßE"), Unchanged)};
        question.addAnswer(first);
        question.addAnswer(second);
        fruit.addQuestion(question);
        bank.categories << fruit;

        const BankSearch search(bank);
        const BankSearch::Result result = search.find(piece, 10);
        // Typed a letter at a time, each search looking only in the texts of the one before.
        BankSearch::Result typed;
        // The first round passes an empty Result, which must not narrow the search to nothing. The
        // old result is read during the call and replaced only after it has returned.
        for (int letters = 1; letters <= piece.size(); ++letters)
            typed = search.find(piece.left(letters), 10, &typed);
        QCOMPARE(typed.texts, result.texts);
        QStringList said;
        for (const BankSearch::Hit &hit : result.hits)
            said.append(QStringLiteral("%1 @ %2 %3 %4 %5 %6")
                            .arg(textOf(bank, hit))
                            .arg(hit.langId)
                            .arg(hit.category)
                            .arg(hit.question)
                            .arg(hit.answer)
                            .arg(int(hit.explanation)));
        QCOMPARE(said, found);
        QCOMPARE(result.total, found.size());
        if (!found.isEmpty())
            QCOMPARE(search.find(piece, 0).total, found.size()); // counted beyond the limit
    }

    // An index that took in edited elements finds what one built anew on the edited bank finds.
    void editedElementsReachTheIndex()
    {
        UserDataBase bank = cleanBank();
        BankSearch search(bank);
        // The path gives the positions of category, question and answer, with -1 below the level
        // of the element. The index is told after each single edit, since it holds what it read
        // when it was built.
        const auto setText = [&](LanguageTexts &texts, int position, const char *text,
                                 const ElementPath &path) {
            texts.setText(position, QString::fromUtf8(text));
            search.replaceTexts(bank, path);
        };
        Category &category = bank.categories[0];
        // Longer and shorter texts take turns here, so entries behind an edited one have to be
        // found again at their new places.
        setText(category.texts, 0, "Säugetiere und Vögel, ein langer Name", {0, -1, -1});
        setText(category.questions[1].texts, 2, "Kas õunad?", {0, 1, -1});
        // The path names the answer as a whole, so replaceTexts() has to take in the explanations
        // as well as the texts.
        setText(category.questions[0].answers[0].explanations, 1, "Weil", {0, 0, 0});
        setText(category.questions[1].answers[0].texts, 0, "kurz", {0, 1, 0});
        setText(category.questions[1].answers[3].texts, 2, "Viimane vastus õunad", {0, 1, 3});

        const BankSearch rebuilt(bank);
        // Pieces from the new texts as well as from untouched ones: an edit must neither be missed
        // nor disturb its neighbours.
        for (const char *text :
             {"säugetiere", "tiere", "õunad", "weil", "kurz", "answer", "question 1", "e"}) {
            const QString piece = QString::fromUtf8(text);
            QCOMPARE(search.find(piece, 100).texts, rebuilt.find(piece, 100).texts);
            QCOMPARE(search.find(piece, 100).total, rebuilt.find(piece, 100).total);
        }
        // A fixed number as well, for two indexes wrong in the same way would still agree: one hit
        // is the second question, the other its last answer.
        QCOMPARE(search.find(QStringLiteral("õunad"), 100).total, 2);
    }

    void bankCheckLineNamesTheElementInTheFirstLanguage()
    {
        UserDataBase bank = cleanBank();
        bank.categories[0].questions[0].answers[0].setTrue(false);
        const QList<BankCheck::Problem> problems = BankCheck::check(bank);
        QCOMPARE(problems.size(), 1);
        // The line gives the kind, the level, the id and then the text in DE, the first language
        // of the bank.
        QCOMPARE(BankCheck::describe(problems.first()),
                 QStringLiteral("no right answer: question 20: Question 0 DE"));
        QCOMPARE(BankCheck::check(bank, BankCheck::Scope::QuizOnly).size(), 1); // what the quiz meets
        // A problem carries positions beside the id, which lead to the element in the bank's
        // lists.
        QCOMPARE(problems.first().category, 0);
        QCOMPARE(problems.first().question, 0);
    }
};

// Starts without a GUI application, so these tests need no display, and nothing here may create a
// widget.
QTEST_GUILESS_MAIN(TestEditorBank)
#include "tst_editorbank.moc"
