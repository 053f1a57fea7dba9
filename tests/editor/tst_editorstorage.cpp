// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankcsvexport.h"
#include "editor/model/bankreader.h"
#include "editor/model/modell.h"
#include "tests/editor/bankdump.h"
#include "tests/editor/samplebank.h"
#include "tests/support/sqlqueries.h"
#include "tests/support/writefault.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <optional>

namespace {

// The bank read element by element and language by language, one select each: what the whole-table
// reader must reproduce.
UserDataBase readElementByElement(const QSqlDatabase &db)
{
    // The returned bank is filled in passes: languages, then categories, questions, answers with
    // their links, then texts, and last the alignment. Each pass needs the elements of the one
    // before it.
    UserDataBase bank;
    QSqlQuery query(db);
    // None of these selects has an ORDER BY, so the elements come in the order SQLite yields the
    // rows, and the reader under test has to arrive at the same order.
    query.exec(QStringLiteral("SELECT * FROM lang"));
    while (query.next())
        bank.languages.append(languageType(query.value(0).toInt(), query.value(1).toString()));
    query.exec(QStringLiteral("SELECT * FROM category"));
    while (query.next())
        bank.categories.append(Category(query.value(0).toInt()));
    // Questions are added in a pass of their own because each is given the address of its
    // category, which must not move any more. The list of categories is complete by now. Answers
    // wait for the questions for the same reason.
    for (Category &category : bank.categories) {
        query.prepare(QStringLiteral("SELECT * FROM question WHERE category_id = ?"));
        query.addBindValue(category.id);
        query.exec();
        while (query.next())
            category.addQuestion(Question(query.value(QStringLiteral("question_id")).toInt(), &category));
    }
    for (Category &category : bank.categories) {
        for (Question &question : category.questions) {
            // The links come in the order the table yields them, which depends on the schema:
            // question 3 of bankRows gets answer 21 first in a template file and answer 30 first
            // in an editor-made one.
            query.prepare(QStringLiteral("SELECT * FROM question_answer WHERE question_id = ?"));
            query.addBindValue(question.id);
            query.exec();
            while (query.next()) {
                Answer answer(query.value(QStringLiteral("answer_id")).toInt(), &question);
                // QVariant's toBool takes the text values 'false' and '0' and an empty text as
                // false and other text as true, so the mixed spellings in bankRows work: 'true'
                // and the number 1 mark a right answer, 'false' and '0' a wrong one.
                answer.setTrue(query.value(QStringLiteral("is_True")).toBool());
                question.addAnswer(answer);
            }
        }
    }
    // Appends the texts one element has in one language. It loops over the rows instead of taking
    // one, since an editor-made file may hold two rows for the same answer and language.
    // Explanations are read from the second column, and only where the caller passes a list for
    // them.
    auto texts = [&query](const QString &sql, qint64 id, qint64 langId, LanguageTexts &into,
                          LanguageTexts *explanations = nullptr) {
        query.prepare(sql);
        query.addBindValue(id);
        query.addBindValue(langId);
        query.exec();
        while (query.next()) {
            into.append(LanguageText(langId, query.value(0).toString(), Unchanged));
            if (explanations) {
                const QVariant explanation = query.value(1);
                // A NULL explanation becomes an empty text, so the list still gets an entry for
                // this language.
                explanations->append(LanguageText(
                    langId, explanation.isNull() ? QStringLiteral("") : explanation.toString(), Unchanged));
            }
        }
    };
    // With the languages in the outer loop, an element's texts end up in the order of
    // bank.languages however the rows are stored: answer 21 is stored as 3, 1, 2 and read as 1, 2,
    // 3. Rows of a language missing from lang, such as 'Eläimet' in language 9, are not asked for
    // at all.
    for (const languageType &language : bank.languages) {
        for (Category &category : bank.categories) {
            texts(QStringLiteral(
                      "SELECT category_text FROM category_lang WHERE category_id = ? AND lang_id = ?"),
                  category.id, language.id, category.texts);
            for (Question &question : category.questions) {
                texts(QStringLiteral(
                          "SELECT question_text FROM question_lang WHERE question_id = ? AND lang_id = ?"),
                      question.id, language.id, question.texts);
                for (Answer &answer : question.answers) {
                    texts(QStringLiteral(
                              "SELECT answer_text, explanation_text FROM answer_lang WHERE answer_id = ? "
                              "AND lang_id = ?"),
                          answer.id, language.id, answer.texts, &answer.explanations);
                }
            }
        }
    }
    // Aligning comes last, when all texts are in, and gives each element one text per language of
    // the bank. Explanations stay as read, so an answer without a row in some language has fewer
    // explanations than texts.
    for (Category &category : bank.categories) {
        category.texts = alignTexts(category.texts, bank.languages);
        for (Question &question : category.questions) {
            question.texts = alignTexts(question.texts, bank.languages);
            for (Answer &answer : question.answers)
                answer.texts = alignTexts(answer.texts, bank.languages);
        }
    }
    return bank;
}

// Runs a script of many statements through SQLite's own interface, because a QSqlQuery executes
// one statement at a time. Opening creates the file if it is not there yet. Returns false if the
// file cannot be opened or a statement fails; the statements after a failing one are not run.
bool runScript(const QString &path, const QByteArray &script)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // SQLite wants the handle closed even when opening failed, so this line is reached on either
    // outcome.
    sqlite3_close(db);
    return ok;
}

QByteArray templateScript()
{
    // TEMPLATE_SQL is a path set at build time. Tests append their INSERT statements to the
    // returned script, so the tables exist before the first row arrives.
    QFile file(QStringLiteral(TEMPLATE_SQL));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Rows chosen so that the orders matter: answers linked out of id order, texts written language by
// language out of order, a missing text, a NULL explanation, rows of an unknown language, an orphan.
const QByteArray bankRows = R"(
INSERT INTO category (category_id) VALUES (1), (2), (5);
INSERT INTO question (question_id, category_id) VALUES (3, 1), (7, 1), (8, 99), (10, 5);
INSERT INTO answer (answer_id) VALUES (2), (21), (25), (30), (40);
INSERT INTO question_answer (question_id, answer_id, is_True) VALUES
    (3, 30, 'true'), (3, 21, 'false'), (3, 25, 'false'), (7, 40, 'true'), (7, 2, '0'), (10, 2, 1);
INSERT INTO category_lang VALUES (1, 2, 'Animals'), (1, 1, 'Tiere'), (1, 9, 'Eläimet'), (5, 3, 'Looduse õpe'),
    (5, 1, 'Natur'), (5, 2, 'Nature');
INSERT INTO question_lang VALUES (3, 3, 'Mis haugub?'), (3, 1, 'Was bellt?'), (3, 2, 'What barks?'), (7, 2, 'Which?'),
    (8, 1, 'Verwaist');
INSERT INTO answer_lang VALUES (21, 3, 'Kass', ''), (21, 1, 'Katze', ''), (21, 2, 'Cat', ''),
    (30, 2, 'Dog', 'It barks'), (30, 1, 'Hund', NULL), (40, 2, 'This', 'Because');
)";

// Every row of every bank table, to compare a file before and after.
QStringList fileContent()
{
    QStringList rows;
    // sqlite_sequence holds the last ids SQLite gave out. Including it shows whether a failed save
    // also put those counters back, and not merely the rows.
    for (const char *table : {"lang", "category", "category_lang", "question", "question_lang", "answer",
                              "answer_lang", "question_answer", "sqlite_sequence"}) {
        // A fixed order by rowid keeps two listings comparable line by line, and the table name in
        // front of each row tells equal values of different tables apart.
        QSqlQuery query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << QLatin1String(table) + QStringLiteral(": ") + values.join(QLatin1Char(','));
        }
    }
    return rows;
}

} // namespace

// Most tests go the same way: make a file of their own, open it in a Modell, mark elements of the
// bank in memory with a state such as Changed, Deleted or New, save, and then read the file with
// SQL over a second connection. What the model holds and what the file holds are thus checked
// separately.
class TestEditorStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Counted up before use, so the first file is bank1.sqlite. One object runs all the tests, so
    // no path comes twice and no test finds the file of an earlier one.
    int fileNumber = 0;
    // The default connection, which the SqlQueries helpers, fileContent and each QSqlQuery built
    // without a database work on. Giving it a new file closes the previous one first.
    std::optional<SqlQueries::DefaultConnection> fileConnection;

    QString freshPath() { return dir.filePath(QStringLiteral("bank%1.sqlite").arg(++fileNumber)); }

    // The test's own view of a file the model opened.
    void checkFile(const QString &path) { fileConnection.emplace(path); }

    // A new editor-made file opened in the model.
    QString openNew(Modell &model)
    {
        // The path does not exist yet. The model has to open it first, since it creates the tables
        // that the test's own connection then looks at.
        const QString path = freshPath();
        model.openDatabase(path);
        checkFile(path);
        return path;
    }

    // A new file holding one saved category of two questions, opened in the model.
    void openWithSavedCategory(Modell &model)
    {
        // Tests count on the ids this gives in an empty file: category 1, questions 1 and 2,
        // answers 1 to 4 for the first question and 5 to 8 for the second. The texts are in
        // languages 1, 2 and 3.
        openNew(model);
        model.getUserDataBase()->categories.append(newCategory(2));
        model.saveChangesToDataBase();
    }

    // Saves the bank and compares what check reads from the file.
    void saveAndExpect(Modell &model, const char *check, const QStringList &expected)
    {
        // The spy is made just before saving, so it counts failures of this save alone. A failing
        // QCOMPARE returns from this helper but not from the test that called it, which is why
        // tests call it as their last step.
        QSignalSpy failed(&model, &Modell::saveFailed);
        model.saveChangesToDataBase();
        QCOMPARE(failed.count(), 0);
        QCOMPARE(SqlQueries::column(QLatin1String(check)), expected);
    }

    void verifyReaderMatchesElementByElement(const QString &path)
    {
        // Reads the file twice, once through the model and once with readElementByElement on the
        // default connection, and compares the two as text dumps.
        Modell model;
        model.openDatabase(path);
        QVERIFY(model.isOpen());
        checkFile(path);
        const QStringList wholeTable = dumpBank(*model.getUserDataBase());
        QCOMPARE(wholeTable, dumpBank(readElementByElement(QSqlDatabase::database())));
        // Guards against two empty results passing as equal: a bank without categories dumps to
        // just its three language lines.
        QVERIFY(wholeTable.size() > 10);
    }

private slots:
    // Runs after each test and each data row, so the connection is closed before the next file is
    // made and before the directory is removed.
    void cleanup() { fileConnection.reset(); }

    void newFileGetsTablesAndStandardLanguages()
    {
        Modell model;
        QSignalSpy opened(&model, &Modell::dataBaseOpened);
        openNew(model);
        QCOMPARE(opened.count(), 1);
        // sqlite_sequence is left out of the count because SQLite creates it by itself for
        // AUTOINCREMENT keys.
        QCOMPARE(SqlQueries::scalar(
                     QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name <> "
                                    "'sqlite_sequence'"))
                     .toInt(),
                 11);
        // The two settings are joined into one text, so country code DE and language id 1 read as
        // DE1.
        QCOMPARE(SqlQueries::column(
                     QStringLiteral("SELECT current_country_code || current_lang_id FROM settings")),
                 QStringList{"DE1"});
        QCOMPARE(dumpBank(*model.getUserDataBase()),
                 (QStringList{"lang 1 3 DE", "lang 2 3 EN", "lang 3 3 EE"}));
    }

    void newFileIsTheOwnersOnly()
    {
        Modell model;
        const QString path = openNew(model);
        // Qt reports the rights of the current user besides those of the owner, so the User flags
        // are masked out. What remains must be the owner's read and write; a flag for group or
        // others would make the comparison fail.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void templateFileHasLanguagesOnly()
    {
        const QString path = freshPath();
        QVERIFY(runScript(path, templateScript()));
        Modell model;
        model.openDatabase(path);
        QCOMPARE(model.getUserDataBase()->languages.size(), 3);
        QCOMPARE(model.getUserDataBase()->categories.size(), 0);
    }

    void wholeTableReadEqualsElementByElement_data()
    {
        QTest::addColumn<bool>("templateSchema");
        QTest::addColumn<QByteArray>("encoding");
        // The encoding matters to the template rows only, since an editor-made file gets its
        // tables from the model and not from the script.
        QTest::newRow("editor-made file") << false << QByteArray("UTF-8");
        QTest::newRow("template file") << true << QByteArray("UTF-8");
        QTest::newRow("template file in UTF-16") << true << QByteArray("UTF-16le");
    }

    void wholeTableReadEqualsElementByElement()
    {
        QFETCH(bool, templateSchema);
        QFETCH(QByteArray, encoding);
        const QString path = freshPath();
        if (templateSchema) {
            const QByteArray script =
                templateScript().replace("PRAGMA encoding = 'UTF-8'", "PRAGMA encoding = '" + encoding + "'");
            QVERIFY(runScript(path, script + bankRows));
        } else {
            // The model is used just to create its own tables and is closed again before the
            // script writes to the file behind its back.
            Modell model;
            model.openDatabase(path);
            model.closeDatabase();
            // An editor-made file has no NULL explanations but allows a second text row per language.
            QVERIFY(runScript(path, QByteArray(bankRows).replace("NULL", "''") +
                                        "INSERT INTO answer_lang VALUES (21, 1, 'Mieze', 'zweite');"));
        }
        verifyReaderMatchesElementByElement(path);

        Modell model;
        model.openDatabase(path);
        // This is question 3, whose answers bankRows links in the order 30, 21, 25.
        const Question &barks = model.getUserDataBase()->categories.first().questions.first();
        QCOMPARE(barks.answers.first().id, templateSchema ? 21 : 30); // key order, or the order of insertion
        // Category 1 has names in languages 2, 1 and 9 but none in 3, so its third text is the
        // placeholder. Its state New tells it apart from a text read from the file.
        QCOMPARE(model.getUserDataBase()->categories.at(0).texts.at(2).text, QStringLiteral(" SAMPLE TEXT "));
        QCOMPARE(model.getUserDataBase()->categories.at(0).texts.at(2).state, int(New));

        // A changed element is written back as it reads.
        model.getUserDataBase()->categories[2].state = Changed;
        // categories[2] is category 5, whose names are stored in the order 3, 1, 2. Pairing texts
        // with languages by row order while saving would swap them; the third text must still be
        // the one of language 3.
        QVERIFY(model.saveChangesToDataBase());
        QCOMPARE(model.getUserDataBase()->categories.at(2).texts.at(2).text, QStringLiteral("Looduse õpe"));
        verifyReaderMatchesElementByElement(path);
    }

    void largerBankReadsAlike()
    {
        Modell model;
        const QString path = openNew(model);
        // Five categories of three questions make 15 questions, so ids reach two digits, where
        // sorting them as text would put 10 before 2.
        for (int i = 0; i < 5; ++i)
            model.getUserDataBase()->categories.append(newCategory(3));
        model.saveChangesToDataBase();
        verifyReaderMatchesElementByElement(path);
    }

    void fileHeldByAnotherProgramIsSaidToBeInUse()
    {
        const QString path = freshPath();
        QVERIFY(runScript(path, templateScript()));
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        // An exclusive transaction keeps other connections from even reading a file in SQLite's
        // default journal mode, so the model's very first look at the tables is refused.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        Modell model;
        QSignalSpy failed(&model, &Modell::openFailed);
        model.openDatabase(path);
        // The lock is released before the checks, so a failing one cannot leave the file locked
        // and the handle open.
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(failed.count(), 1);
        const QString message = failed.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("in use by another program")), qPrintable(message));
        // A locked file must not be reported as a wrong one, although in both cases the tables
        // cannot be read.
        QVERIFY(!message.contains(QStringLiteral("not a question database")));
    }

    void openingSomethingElseChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not SQLite") << QByteArray("quiz;questions;here\r\n") << "is not a question database";
        // Empty content stands for a real SQLite file that has none of the bank's tables; the test
        // then makes it with a script instead of writing bytes.
        QTest::newRow("other tables") << QByteArray() << "the tables lang, category_lang";
    }

    void openingSomethingElseChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        const QString path = freshPath();
        if (content.isEmpty()) {
            QVERIFY(runScript(path, "CREATE TABLE notes (text);"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        // Closed so that the same object can be opened again after the attempt and read from the
        // start.
        file.close();

        Modell model;
        // The model already holds a bank when it is asked to open the wrong file, so the test also
        // shows that a failed opening leaves it closed and empty and does not keep the earlier
        // bank. The spies come after this, or they would count the first opening.
        openWithSavedCategory(model);
        QSignalSpy failed(&model, &Modell::openFailed);
        QSignalSpy opened(&model, &Modell::dataBaseOpened);
        model.openDatabase(path);
        QCOMPARE(failed.count(), 1);
        QVERIFY2(failed.first().first().toString().contains(problem),
                 qPrintable(failed.first().first().toString()));
        QCOMPARE(opened.count(), 0);
        QVERIFY(!model.isOpen());
        QCOMPARE(model.getUserDataBase()->categories.size(), 0);
        QCOMPARE(model.getUserDataBase()->languages.size(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void newCategoryIsWrittenWithItsChildren()
    {
        Modell model;
        openWithSavedCategory(model);
        QCOMPARE(SqlQueries::count(QStringLiteral("category")), 1);
        QCOMPARE(
            SqlQueries::scalar(QStringLiteral("SELECT count(*) FROM category_lang WHERE category_id = 1"))
                .toInt(),
            3);
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT category_id FROM question")),
                 (QStringList{"1", "1"}));
        // The counts follow from three languages and four answers a question: 2 questions give 2 x
        // 3 = 6 question texts and 2 x 4 = 8 answers, and these give 8 x 3 = 24 answer texts.
        QCOMPARE(SqlQueries::count(QStringLiteral("question_lang")), 6);
        QCOMPARE(SqlQueries::count(QStringLiteral("answer")), 8);
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT DISTINCT question_id FROM question_answer")),
                 (QStringList{"1", "2"}));
        // The column holds the words true and false as text. The first answer of a sample question
        // is the right one, the second a wrong one.
        QCOMPARE(SqlQueries::column(
                     QStringLiteral("SELECT is_True FROM question_answer WHERE answer_id IN (1, 2)")),
                 (QStringList{"true", "false"}));
        QCOMPARE(SqlQueries::count(QStringLiteral("answer_lang")), 24);
        // Wrong answers had no explanations: they get the placeholder.
        QCOMPARE(SqlQueries::column(QStringLiteral(
                     "SELECT explanation_text FROM answer_lang WHERE answer_id = 2 AND lang_id = 2")),
                 QStringList{"SAMPLE TEXT"});

        // After a save the bank in memory must match the file: the new elements carry the ids they
        // were given, and their state is Unchanged, so a further save does not insert them again.
        const UserDataBase &bank = *model.getUserDataBase();
        QCOMPARE(bank.categories.first().id, 1);
        QCOMPARE(bank.categories.first().state, int(Unchanged));
        QCOMPARE(bank.categories.first().questions.last().answers.last().id, 8);
        QCOMPARE(bank.categories.first().questions.last().answers.last().questionId, 2);
    }

    void deletedCategoryTakesEverythingAlong()
    {
        Modell model;
        openWithSavedCategory(model);
        model.getUserDataBase()->categories.first().state = Deleted;
        // Counts cannot be negative, so a sum of 0 means that each of the seven tables is empty.
        saveAndExpect(model,
                      "SELECT (SELECT count(*) FROM category) + (SELECT count(*) FROM category_lang) + "
                      "(SELECT count(*) FROM question) + (SELECT count(*) FROM question_lang) + (SELECT "
                      "count(*) FROM answer) + (SELECT count(*) FROM answer_lang) + (SELECT count(*) FROM "
                      "question_answer)",
                      {"0"});
    }

    void deletedLanguageLosesAllItsTexts()
    {
        Modell model;
        openWithSavedCategory(model);
        // The second language has id 2. Each of the four tables in the query adds its remaining
        // language ids, so the expected text is 1,3 four times over; a text left behind would show
        // as a 2 in its group.
        model.getUserDataBase()->languages[1].state = Deleted;
        saveAndExpect(model,
                      "SELECT group_concat(lang_id) FROM (SELECT lang_id FROM lang UNION ALL SELECT DISTINCT "
                      "lang_id FROM category_lang UNION ALL SELECT DISTINCT lang_id FROM question_lang UNION "
                      "ALL SELECT DISTINCT lang_id FROM answer_lang)",
                      {"1,3,1,3,1,3,1,3"});
    }

    void changedCategoryGainsItsMissingName()
    {
        Modell model;
        openWithSavedCategory(model);
        // Constructed with a text, a QSqlQuery runs it at once. It changes the file past the
        // model, which sees the missing row only after readAgain; an empty text from that call
        // means success.
        QSqlQuery(QStringLiteral("DELETE FROM category_lang WHERE lang_id = 3"));
        QCOMPARE(model.readAgain(), QString());
        Category &reloaded = model.getUserDataBase()->categories.first();
        QCOMPARE(reloaded.texts.at(2).state, int(New));
        reloaded.state = Changed;
        // The number given to setText is a position in the list, not a language id: 0 is language
        // 1 and 2 is language 3. The missing Estonian name is New and must be inserted, while the
        // German one is updated in place.
        reloaded.texts.setText(0, QStringLiteral("Kategorie"));
        reloaded.texts.setText(2, QStringLiteral("Kategooria"));
        saveAndExpect(model, "SELECT lang_id || ':' || category_text FROM category_lang ORDER BY lang_id",
                      {"1:Kategorie", "2:Category EN", "3:Kategooria"});
    }

    void changedAnswerWithFewerExplanationsAddsNoRows()
    {
        Modell model;
        openWithSavedCategory(model);
        QSqlQuery(QStringLiteral("DELETE FROM answer_lang WHERE answer_id = 1 AND lang_id = 3"));
        QCOMPARE(model.readAgain(), QString());
        Answer &reloaded = model.getUserDataBase()->categories.first().questions.first().answers.first();
        // The row removed held both the answer text and its explanation. The texts are filled up
        // to three again, the explanations are not, so the two lists differ in length while the
        // answer is saved.
        QCOMPARE(reloaded.explanations.size(), 2);
        reloaded.state = Changed;
        reloaded.texts.setText(0, QStringLiteral("Antwort"));
        reloaded.explanations.setText(0, QStringLiteral("Grund"));
        saveAndExpect(
            model,
            "SELECT lang_id || ':' || answer_text || ':' || explanation_text FROM answer_lang WHERE "
            "answer_id = 1 ORDER BY lang_id",
            {"1:Antwort:Grund", "2:Answer 0 EN:Why EN"});
    }

    void changedQuestionIsUpdated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("deletion unmarked, then edited") << "Edited"; // Deleted, then Delete again: Changed
        // An apostrophe would end the SQL literal early if the text were pasted into the statement
        // instead of being bound.
        QTest::newRow("apostrophes are kept") << "What's the time?";
    }

    void changedQuestionIsUpdated()
    {
        QFETCH(QString, text);
        Modell model;
        openWithSavedCategory(model);
        Question &question = model.getUserDataBase()->categories.first().questions.first();
        question.state = Changed;
        question.texts.setText(1, text);
        saveAndExpect(model, "SELECT question_text FROM question_lang WHERE question_id = 1 AND lang_id = 2",
                      {text});
    }

    // Ids beyond 32 bits are kept whole: 2^32 + 1 never stands in for 1.
    void idsBeyondThirtyTwoBitsKeepTheirElements()
    {
        const QString path = freshPath();
        // The large ids are 2^32 + 1. Cut to 32 bits they become 1, which is the id of the small
        // element in each table, so a narrowed id would find the wrong element instead of none.
        QVERIFY(runScript(path, templateScript() + R"(
INSERT INTO category VALUES (1), (4294967297);
INSERT INTO category_lang VALUES (1, 2, 'Small'), (4294967297, 2, 'Large');
INSERT INTO question VALUES (1, 1), (4294967297, 4294967297);
INSERT INTO question_lang VALUES (1, 2, 'Small question'), (4294967297, 2, 'Large question');
INSERT INTO answer VALUES (1), (4294967297);
INSERT INTO question_answer VALUES (1, 1, 'true'), (4294967297, 4294967297, 'true');
INSERT INTO answer_lang VALUES (1, 2, 'Small answer', 'a'), (4294967297, 2, 'Large answer', 'b');
)"));
        Modell model;
        model.openDatabase(path);
        checkFile(path);
        Category &large = model.getUserDataBase()->categories[1];
        QCOMPARE(large.id, Q_INT64_C(4294967297));
        QCOMPARE(large.questions.first().id, Q_INT64_C(4294967297));
        QCOMPARE(large.questions.first().answers.first().id, Q_INT64_C(4294967297));
        QCOMPARE(large.questions.first().texts.at(1).text, QStringLiteral("Large question"));
        // textForLanguage looks a text up by language id, here 2, whereas texts.at(1) above goes
        // by position; both mean English.
        QCOMPARE(textForLanguage(large.questions.first().answers.first().texts, 2),
                 QStringLiteral("Large answer"));

        large.questions.first().state = Changed;
        large.questions.first().texts.setText(1, QStringLiteral("Edited"));
        // If the update ran with a cut id, it would rewrite 'Small question' and leave the large
        // one as it was.
        saveAndExpect(model,
                      "SELECT question_id || ':' || question_text FROM question_lang WHERE lang_id = 2 "
                      "ORDER BY question_id",
                      {"1:Small question", "4294967297:Edited"});
    }

    void deletionTakesExactlyTheMarkedElements()
    {
        Modell model;
        openNew(model);
        model.getUserDataBase()->categories << newCategory(2) << newCategory(2);
        QVERIFY(model.saveChangesToDataBase());
        // Answer 1 goes while question 1 and category 1 stay, so that a deletion by the wrong kind of
        // id would show.
        QList<Category> &categories = model.getUserDataBase()->categories;
        // The save before gave questions 1 and 2 to category 1 and questions 3 and 4 to category
        // 2, with four answers each. Deleting category 2 takes answers 9 to 16, question 2 takes 5
        // to 8, and answer 1 goes by itself, which leaves category 1, question 1 and answers 2, 3
        // and 4.
        categories[1].state = Deleted;
        categories[0].questions[1].state = Deleted;
        categories[0].questions[0].answers[0].state = Deleted;
        saveAndExpect(
            model,
            "SELECT (SELECT group_concat(category_id) FROM category) || '|' || (SELECT "
            "group_concat(question_id) FROM question) || '|' || (SELECT group_concat(answer_id) FROM "
            "answer) || '|' || (SELECT group_concat(question_id || ':' || answer_id) FROM "
            "question_answer) || '|' || (SELECT group_concat(DISTINCT category_id) FROM category_lang) "
            "|| '|' || (SELECT group_concat(DISTINCT question_id) FROM question_lang) || '|' || (SELECT "
            "group_concat(DISTINCT answer_id) FROM answer_lang)",
            {"1|1|2,3,4|1:2,1:3,1:4|1|1|2,3,4"});
    }

    void nothingNewIsWrittenUnderADeletedCategory()
    {
        Modell model;
        openWithSavedCategory(model);
        Category &category = model.getUserDataBase()->categories.first();
        category.state = Deleted;
        // Marked New below a category marked Deleted: the save must not insert the question, since
        // its category will be gone. The expected 0 also covers the two questions saved before.
        Question added;
        added.state = New;
        added.texts = newTexts(QStringLiteral("Orphan"));
        category.addQuestion(added);
        saveAndExpect(model, "SELECT (SELECT count(*) FROM question) + (SELECT count(*) FROM question_lang)",
                      {"0"});
    }

    void nothingNewIsWrittenUnderADeletedQuestion()
    {
        Modell model;
        openWithSavedCategory(model);
        Question &question = model.getUserDataBase()->categories.first().questions.first();
        question.state = Deleted;
        // The id -1 stands for an answer that has no row yet; the save gives it a real one.
        Answer added(-1, &question);
        added.state = New;
        added.texts = newTexts(QStringLiteral("Orphan"));
        question.addAnswer(added);
        saveAndExpect(model, "SELECT count(*) FROM question_answer WHERE question_id = 1", {"0"});
    }

    void newAnswerPairsExplanationsByLanguage()
    {
        Modell model;
        openWithSavedCategory(model);
        Question &question = model.getUserDataBase()->categories.first().questions.first();
        Answer added(-1, &question);
        added.state = New;
        added.setTrue(true);
        added.texts = newTexts(QStringLiteral("Extra"));
        // The explanations are out of language order and lack language 3. Paired by position, the
        // German text would get 'Because'; paired by language it gets 'Weil', and language 3 gets
        // the placeholder. The answer's id is 9 because eight are already saved.
        added.explanations = {LanguageText(2, QStringLiteral("Because"), New),
                              LanguageText(1, QStringLiteral("Weil"), New)};
        question.addAnswer(added);
        saveAndExpect(
            model,
            "SELECT lang_id || ':' || explanation_text FROM answer_lang WHERE answer_id = 9 ORDER BY "
            "lang_id",
            {"1:Weil", "2:Because", "3:SAMPLE TEXT"});
    }

    void failedSaveLeavesFileAndBankAsTheyWere()
    {
        Modell model;
        openWithSavedCategory(model);
        // Makes the file refuse one particular row with a known message, so the save breaks off at
        // a chosen point and the message can be recognised in the signal.
        QVERIFY(WriteFault::refuseRows(QStringLiteral("answer_lang"), QStringLiteral("answer_text = 'boom'"),
                                       QStringLiteral("disk on fire")));
        UserDataBase &bank = *model.getUserDataBase();
        bank.categories.first().state = Changed;
        bank.categories.first().texts.setText(0, QStringLiteral("Renamed"));
        bank.languages[2].state = Deleted;
        Category added = newCategory(1);
        // Position 1 is language 2, not the language 3 deleted above, so the save does try to
        // write this row and runs into the refusal. The renamed category and the deleted language
        // belong to the same save and must be undone with it.
        added.questions.first().answers[2].texts.setText(1, QStringLiteral("boom"));
        bank.categories.append(added);

        // Both snapshots are taken after the edits. The file has to come out as it was before the
        // save, while the bank in memory has to keep the unsaved edits with their states, so that
        // they are not lost and can be saved again.
        const QStringList fileBefore = fileContent();
        const QStringList bankBefore = dumpBank(bank);
        QSignalSpy failed(&model, &Modell::saveFailed);
        model.saveChangesToDataBase();
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().contains(QStringLiteral("disk on fire")));
        QCOMPARE(fileContent(), fileBefore);
        QCOMPARE(dumpBank(*model.getUserDataBase()), bankBefore);
    }

    void savingWithoutChangesReloads()
    {
        Modell model;
        openWithSavedCategory(model);
        const QStringList before = dumpBank(*model.getUserDataBase());
        // Changes question 2 in all three languages past the model. Nothing in the bank is marked
        // as changed, yet the save must read the file again and bring the new text in.
        QSqlQuery(QStringLiteral("UPDATE question_lang SET question_text = 'outside' WHERE question_id = 2"));
        model.saveChangesToDataBase();
        QStringList expected = before;
        // The sample texts count from 0, so question 2 reads 'Question 1'. Each replacement covers
        // one language, and the calls can be chained because replaceInStrings changes the list
        // itself and returns it.
        expected.replaceInStrings(QStringLiteral("2/3/Question 1 EN"), QStringLiteral("2/3/outside"))
            .replaceInStrings(QStringLiteral("1/3/Question 1 DE"), QStringLiteral("1/3/outside"))
            .replaceInStrings(QStringLiteral("3/3/Question 1 EE"), QStringLiteral("3/3/outside"));
        QCOMPARE(dumpBank(*model.getUserDataBase()), expected);
    }
};

// The tests show no windows, so a main function without a GUI application is enough and they need
// no display.
QTEST_GUILESS_MAIN(TestEditorStorage)
#include "tst_editorstorage.moc"
