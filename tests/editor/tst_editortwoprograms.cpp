// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor and the quiz application on one file at the same time: the editor holds a loaded bank
// while the quiz writes through its own data layer on a connection of its own; then the editor saves.
#include "editor/model/modell.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/questiondeletion.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizresources.h"
#include "tests/editor/quizwrites.h"
#include "tests/support/scratchdirectory.h"
#include "tests/support/sqlqueries.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Element = BankConflict::Element;
using Theirs = BankConflict::Theirs;
using Mine = BankConflict::Mine;

// Gives the new category a text in each of the languages 1 to 3, so "Animals" is stored as
// "Animals (1)", "Animals (2)" and "Animals (3)". importIntoAnimals names the category by exactly
// these texts, so a change to the pattern here must be made in its CSV too. Call it between
// beginWrites and finishWrites, as init and replaceCategory3 do.
qint64 addCategory(DatabaseLumoraApp &quiz, const QString &name)
{
    const qint64 categoryId = quiz.addCategory();
    for (int lang = 1; lang <= 3; ++lang)
        quiz.setCategoryText(lang, categoryId, QStringLiteral("%1 (%2)").arg(name).arg(lang).toUtf8());
    return categoryId;
}

// The quiz's writes, on a connection of its own; each returns the questions it wrote.
using QuizAction = std::function<QList<qint64>(DatabaseLumoraApp &quiz)>;
// The editor's edit of its loaded bank.
using EditorEdit = std::function<void(UserDataBase &bank)>;

// One data row of saveNeverOverwritesWhatTheQuizWrote. The editor loads the bank and applies its
// edit in memory, then the quiz writes to the file, and only then does the editor save. An empty
// conflict means that save must succeed; an empty editorText skips the search for the text.
struct Scenario
{
    QuizAction quiz;
    EditorEdit editor;
    // The conflict a save finds, if any.
    std::optional<BankConflict> conflict;
    // A text of the edit: in the file after the save without a conflict, never with one.
    QString editorText;
};

// Returns a reference into the loaded bank, so a change made through it is an edit of that bank.
// Don't keep the reference across an addition to the lists it points into. An id that is not there
// is a mistake in the test data, and qFatal ends the whole test program instead of failing one
// row.
Question &question(UserDataBase &bank, qint64 id)
{
    for (Category &category : bank.categories) {
        for (Question &question : category.questions) {
            if (question.id == id)
                return question;
        }
    }
    qFatal("no question %lld", id);
}

Category &category(UserDataBase &bank, qint64 id)
{
    for (Category &category : bank.categories) {
        if (category.id == id)
            return category;
    }
    qFatal("no category %lld", id);
}

// The first line names the existing category in all three languages, so the question joins
// category 1 instead of opening a new one. The four lines after it are the answers.
QList<qint64> importIntoAnimals(DatabaseLumoraApp &quiz)
{
    QFile file(QStringLiteral("import.csv"));
    file.open(QIODevice::WriteOnly);
    file.write("Animals (1);Animals (2);Animals (3)\r\nWhat purrs?;What purrs?;Mis nurrub?\r\n"
               "Cat;Cat;Kass;Purrs;Purrs;Nurrub\r\nDog;Dog;Koer\r\nFish;Fish;Kala\r\nBird;Bird;Lind\r\n");
    // Closing flushes the buffered text, which the reader needs because it opens the file again by
    // name.
    file.close();
    // The ids the import gave out are found as a difference: all ids afterwards minus those noted
    // here.
    const QList<qint64> before = quiz.getAllQuestionIds();
    importQuestions(quiz, QuizCsvReader::read({file.fileName()}).questions);
    QList<qint64> added = quiz.getAllQuestionIds();
    for (qint64 id : before)
        added.removeAll(id);
    return added;
}

// Category 2 still has questions 3, 4 and 6 afterwards, so only the question disappears. The empty
// list says that no row was written whose survival has to be checked.
QList<qint64> deleteQuestion5(DatabaseLumoraApp &quiz)
{
    deleteQuestions(quiz, {5});
    return {};
}

// Question 6 goes, and a question of the quiz takes its id and its answers' ids.
QList<qint64> replaceQuestion6(DatabaseLumoraApp &quiz)
{
    // The deletion has to come first, since it frees the id that the new question is to take. It
    // stands outside the beginWrites and finishWrites pair, which covers only the addition.
    deleteQuestions(quiz, {6});
    quiz.beginWrites();
    const qint64 id = addQuizQuestion(quiz, 2, QStringLiteral("Quiz's own"));
    quiz.finishWrites();
    return {id};
}

// Category 3 goes with its only question, and a category of the quiz takes its id.
QList<qint64> replaceCategory3(DatabaseLumoraApp &quiz)
{
    deleteQuestions(quiz, {7});
    quiz.beginWrites();
    // The inner call creates the category, and its id goes straight into the new question. Both
    // happen within one pair of beginWrites and finishWrites.
    const qint64 id = addQuizQuestion(quiz, addCategory(quiz, QStringLiteral("Quiz's category")),
                                      QStringLiteral("In the quiz's category"));
    quiz.finishWrites();
    return {id};
}

// The category is not deleted by name: removing question 7, its only one, is what makes it go.
// Scenarios that use this expect the category itself to be reported as deleted.
QList<qint64> deleteCategory3(DatabaseLumoraApp &quiz)
{
    deleteQuestions(quiz, {7});
    return {};
}

// Adds rows without touching any that the editor has loaded, which is why the scenarios built on
// it expect no conflict.
QList<qint64> addToAnimals(DatabaseLumoraApp &quiz)
{
    quiz.beginWrites();
    const qint64 id = addQuizQuestion(quiz, 1, QStringLiteral("Added by the quiz"));
    quiz.finishWrites();
    return {id};
}

// Changes the text of language 1 only and leaves the state of the owning question or category
// alone. The caller sets that state to Changed itself, as each use below does.
void editText(LanguageTexts &texts)
{
    texts.setText(1, QStringLiteral("Edited in the editor"));
}

// Adds an unsaved answer, marked by the id -1 and the state New, with a new text in each language.
// The owner's own state stays as it was, so a question that is in the file counts as added to, not
// as edited; the expected conflicts tell these two apart.
void newAnswerFor(Question &owner)
{
    Answer answer(-1, &owner);
    answer.state = New;
    for (qint64 lang : {1, 2, 3})
        answer.texts.append(LanguageText(lang, QStringLiteral("Editor's answer"), New));
    owner.addAnswer(answer);
}

// The question is given its answer before it is handed to the category, so it is complete when it
// arrives there. The category's own state is not changed, which makes this an addition to the
// category and not an edit of it.
void newQuestionIn(Category &owner)
{
    Question added;
    added.state = New;
    for (qint64 lang : {1, 2, 3})
        added.texts.append(LanguageText(lang, QStringLiteral("Editor's question"), New));
    newAnswerFor(added);
    owner.addQuestion(added);
}

// Searches all three levels, because an answer is reached only through its question and category.
// In the bank that init writes, question n owns the answers 4n-3 to 4n: answer 5 is the first of
// question 2, and answer 21 the first of question 6.
Answer &answer(UserDataBase &bank, qint64 id)
{
    for (Category &category : bank.categories) {
        for (Question &question : category.questions) {
            for (Answer &answer : question.answers) {
                if (answer.id == id)
                    return answer;
            }
        }
    }
    qFatal("no answer %lld", id);
}

// Sets the state together with the text, unlike editText, so callers need no step of their own.
void editAnswer(Answer &edited, const QString &text)
{
    edited.state = Changed;
    edited.texts.setText(1, text);
}

// A new category of that name in the second language, with one question.
EditorEdit addCategoryNamed(const QString &name)
{
    // The name is captured by value because the function is stored in a data row and runs long
    // after this call has returned.
    return [name](UserDataBase &bank) {
        Category added;
        added.state = New;
        // For "Rivers" the texts are "Rivers1", "Rivers" and "Rivers3". Only the second language
        // carries the bare name, so a search for 'Rivers' finds one row for each such category.
        for (qint64 lang : {1, 2, 3})
            added.texts.append(LanguageText(lang, lang == 2 ? name : name + QString::number(lang), New));
        newQuestionIn(added);
        bank.categories.append(added);
    };
}

// Appends an unsaved language with the id -1 behind those already loaded. Categories and questions
// get no text in it.
EditorEdit addLanguage(const QString &code)
{
    return [code](UserDataBase &bank) {
        languageType added(-1, code);
        added.state = New;
        bank.languages.append(added);
    };
}

// One editor's edit against another's, both from the same loaded file; the other one saves first.
struct EditorPair
{
    // Both edits are made in memory before either editor saves, so neither of them can see the
    // other's. The names are from the view of the editor that saves second.
    EditorEdit theirs;
    EditorEdit mine;
    std::optional<BankConflict> conflict;
};

} // namespace

// The data functions store these structs in test columns and QFETCH reads them back, which needs
// both known to Qt's meta-type system. The macro has to stand at global scope, so it comes after
// the unnamed namespace has closed.
Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(EditorPair)

class TestEditorTwoPrograms : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> scratch;

    // Every row of the bank's tables that belongs to these questions, their answers and categories.
    static QStringList rowsOf(const QList<qint64> &questions)
    {
        // The ids are put into the statements as a list such as (1,2,3). An empty list selects
        // nothing, so for a quiz action that only deletes, the comparison is of two empty lists.
        // Ids that are not in the file simply add no rows.
        QStringList ids;
        for (qint64 id : questions)
            ids << QString::number(id);
        const QString in = QStringLiteral("(%1)").arg(ids.join(QLatin1Char(',')));
        QStringList rows;
        for (const QString &statement :
             {QStringLiteral("SELECT * FROM question WHERE question_id IN %1"),
              QStringLiteral("SELECT * FROM question_lang WHERE question_id IN %1"),
              QStringLiteral("SELECT * FROM question_answer WHERE question_id IN %1"),
              QStringLiteral("SELECT * FROM answer_lang WHERE answer_id IN (SELECT answer_id FROM "
                             "question_answer WHERE question_id IN %1)"),
              QStringLiteral("SELECT * FROM category_lang WHERE category_id IN (SELECT category_id FROM "
                             "question WHERE question_id IN %1)")}) {
            // Runs at once on the default connection, so the caller must hold a
            // SqlQueries::DefaultConnection for as long as it uses this function.
            QSqlQuery query(statement.arg(in));
            while (query.next()) {
                QStringList values;
                // Only the first four columns are compared. A table with fewer gives empty strings
                // for the rest, so every row ends up with four fields.
                for (int i = 0; i < 4; ++i)
                    values << query.value(i).toString();
                rows << values.join(QLatin1Char('|'));
            }
        }
        // The statements set no order, so sorting keeps two snapshots of the same rows equal
        // however the database returned them.
        rows.sort();
        return rows;
    }

    // The one conflict found is the one expected; its text is not compared.
    static void compareOnlyConflict(const QList<BankConflict> &found, const BankConflict &expected)
    {
        // A failing QCOMPARE returns from this function only, not from the test that called it.
        // Callers therefore have to ask QTest::currentTestFailed() afterwards. The size comes
        // first because first() needs a list that is not empty.
        QCOMPARE(found.size(), 1);
        QCOMPARE(int(found.first().element), int(expected.element));
        QCOMPARE(found.first().id, expected.id);
        QCOMPARE(int(found.first().theirs), int(expected.theirs));
        QCOMPARE(int(found.first().mine), int(expected.mine));
    }

    // Rows that point at nothing; none may ever be left.
    static QStringList orphans()
    {
        // Each statement builds a readable name such as "question 5" for a row it finds, so a
        // failed comparison with an empty list prints what was left behind. An answer that no
        // question links to counts as well, although it points at nothing itself.
        QStringList found;
        for (const char *statement :
             {"SELECT 'text of category ' || category_id FROM category_lang WHERE category_id NOT IN "
              "(SELECT category_id FROM category)",
              "SELECT 'question ' || question_id FROM question WHERE category_id NOT IN (SELECT category_id "
              "FROM category)",
              "SELECT 'text of question ' || question_id FROM question_lang WHERE question_id NOT IN (SELECT "
              "question_id FROM question)",
              "SELECT 'link of question ' || question_id FROM question_answer WHERE question_id NOT IN "
              "(SELECT question_id FROM question) OR answer_id NOT IN (SELECT answer_id FROM answer)",
              "SELECT 'text of answer ' || answer_id FROM answer_lang WHERE answer_id NOT IN (SELECT "
              "answer_id FROM answer)",
              "SELECT 'answer ' || answer_id FROM answer WHERE answer_id NOT IN (SELECT answer_id FROM "
              "question_answer)"})
            found += SqlQueries::column(QLatin1String(statement));
        return found;
    }

private slots:
    // Runs once, ahead of the first init(), so the resources are registered before any quiz code
    // is used.
    void initTestCase() { initQuizResources(); }

    // Animals (1): questions 1, 2; Plants (2): 3, 4, 5, 6; Stones (3): 7; each with four answers.
    void init()
    {
        // Qt Test calls this before every data row, so each starts from a new file with the same
        // ids. The scenarios depend on them: questions 1 to 7, and answers 1 to 28 in blocks of
        // four.
        scratch = std::make_unique<ScratchDirectory>();
        provisionDatabaseFile();
        DatabaseLumoraApp quiz;
        quiz.beginWrites();
        const QList<std::pair<QString, int>> categories = {
            {QStringLiteral("Animals"), 2}, {QStringLiteral("Plants"), 4}, {QStringLiteral("Stones"), 1}};
        // Counts on across the categories, so the questions are named "Question 1" to "Question 7"
        // and each number equals the question's id.
        int number = 0;
        for (const auto &[name, questions] : categories) {
            const qint64 categoryId = addCategory(quiz, name);
            for (int i = 0; i < questions; ++i)
                addQuizQuestion(quiz, categoryId, QStringLiteral("Question %1").arg(++number));
        }
        // If this fails, Qt Test does not run the test function for the row, so no scenario works
        // on a half-filled bank.
        QCOMPARE(quiz.finishWrites(), QString());
    }

    // Runs after each row, also after a failed one. By then the test's local editors and
    // connections have been destroyed, so none of them still uses the directory.
    void cleanup() { scratch.reset(); }

    void saveNeverOverwritesWhatTheQuizWrote_data()
    {
        QTest::addColumn<Scenario>("scenario");
        // The text stays empty because compareOnlyConflict does not look at it.
        const auto conflict = [](Element element, qint64 id, Theirs theirs, Mine mine) {
            return std::optional<BankConflict>(BankConflict{element, id, QString(), theirs, mine});
        };
        // The quiz leaves the category's own texts alone and only adds a question below it, hence
        // ChangedContent and not Changed. Carrying out the deletion would take the quiz's new
        // question along.
        QTest::newRow("quiz imports into a category the editor deletes") << Scenario{
            importIntoAnimals, [](UserDataBase &bank) { category(bank, 1).state = Deleted; },
            conflict(Element::Category, 1, Theirs::ChangedContent, Mine::MarkedForDeletion), QString()};
        QTest::newRow("quiz deletes a question the editor edits") << Scenario{
            deleteQuestion5,
            [](UserDataBase &bank) {
                question(bank, 5).state = Changed;
                editText(question(bank, 5).texts);
            },
            conflict(Element::Question, 5, Theirs::Deleted, Mine::Edited), "Edited in the editor"};
        // The question itself is unedited here, so the conflict must be found through the new
        // answer that would hang on a question no longer there.
        QTest::newRow("quiz deletes a question the editor adds an answer to")
            << Scenario{deleteQuestion5, [](UserDataBase &bank) { newAnswerFor(question(bank, 5)); },
                        conflict(Element::Question, 5, Theirs::Deleted, Mine::AddedTo), QString()};
        // The id is still in the file but now belongs to different content. Checking only that
        // question 6 exists would let the edit overwrite the quiz's question.
        QTest::newRow("quiz reuses the id of a question the editor edits") << Scenario{
            replaceQuestion6,
            [](UserDataBase &bank) {
                question(bank, 6).state = Changed;
                editText(question(bank, 6).texts);
            },
            conflict(Element::Question, 6, Theirs::Changed, Mine::Edited), "Edited in the editor"};
        // Question 6 owns the answers 21 to 24, since five questions with four answers each come
        // before it. Only the first answer is edited, so the conflict names answer 21 and not the
        // question.
        QTest::newRow("quiz reuses the id of an answer the editor makes wrong")
            << Scenario{replaceQuestion6,
                        [](UserDataBase &bank) {
                            Answer &right = question(bank, 6).answers.first();
                            right.state = Changed;
                            right.setTrue(false);
                        },
                        conflict(Element::Answer, 21, Theirs::Changed, Mine::Edited), QString()};
        QTest::newRow("quiz reuses the id of a question the editor deletes")
            << Scenario{replaceQuestion6, [](UserDataBase &bank) { question(bank, 6).state = Deleted; },
                        conflict(Element::Question, 6, Theirs::Changed, Mine::MarkedForDeletion), QString()};
        // The new question was meant for "Stones", but category 3 is another category by now.
        // Saving by id alone would file it under the wrong one.
        QTest::newRow("quiz reuses the id of a category the editor adds a question to")
            << Scenario{replaceCategory3, [](UserDataBase &bank) { newQuestionIn(category(bank, 3)); },
                        conflict(Element::Category, 3, Theirs::Changed, Mine::AddedTo), "Editor's question"};
        QTest::newRow("quiz deletes a category the editor renames") << Scenario{
            deleteCategory3,
            [](UserDataBase &bank) {
                category(bank, 3).state = Changed;
                editText(category(bank, 3).texts);
            },
            conflict(Element::Category, 3, Theirs::Deleted, Mine::Edited), "Edited in the editor"};
        // The quiz adds a question beside question 2 without altering it or the category's texts,
        // so both programs' work must end up in the file.
        QTest::newRow("quiz adds to a category, the editor edits a question of it")
            << Scenario{addToAnimals,
                        [](UserDataBase &bank) {
                            question(bank, 2).state = Changed;
                            editText(question(bank, 2).texts);
                        },
                        std::nullopt, "Edited in the editor"};
        QTest::newRow("both add to one category")
            << Scenario{addToAnimals, [](UserDataBase &bank) { newQuestionIn(category(bank, 1)); },
                        std::nullopt, "Editor's question"};
    }

    // Each row puts the other editor's edit first and mine second; "I" in the row names is the
    // editor that saves last.
    void saveNeverOverwritesWhatAnotherEditorSaved_data()
    {
        QTest::addColumn<EditorPair>("pair");
        const auto conflict = [](Element element, qint64 id, Theirs theirs, Mine mine) {
            return std::optional<BankConflict>(BankConflict{element, id, QString(), theirs, mine});
        };
        // This and the helpers below return functions that hold their arguments by value, so a row
        // can run them later on whichever bank it is given.
        const auto deleteCategory = [](qint64 id) {
            return [id](UserDataBase &bank) { category(bank, id).state = Deleted; };
        };
        const auto deleteQuestion = [](qint64 id) {
            return [id](UserDataBase &bank) { question(bank, id).state = Deleted; };
        };
        const auto addAnswerTo = [](qint64 id) {
            return [id](UserDataBase &bank) { newAnswerFor(question(bank, id)); };
        };
        const auto renameCategory = [](qint64 id, const QString &name) {
            return [id, name](UserDataBase &bank) {
                category(bank, id).state = Changed;
                category(bank, id).texts.setText(1, name);
            };
        };
        // The position counts from 0 in the loaded list while the ids count from 1, so position 2
        // is the language that the expected conflicts call 3.
        const auto renameLanguage = [](int position, const QString &code) {
            return [position, code](UserDataBase &bank) {
                bank.languages[position].state = Changed;
                bank.languages[position].countryCode = code;
            };
        };
        // The change lies two levels below the category, in an answer of question 1. It must still
        // be reported for the category, the element that is marked for deletion.
        QTest::newRow("answer added under a question of a category I delete")
            << EditorPair{addAnswerTo(1), deleteCategory(1),
                          conflict(Element::Category, 1, Theirs::ChangedContent, Mine::MarkedForDeletion)};
        // Answer 5 belongs to question 2, as question 1 owns 1 to 4. Here a row below the category
        // is altered, where the row above adds one.
        QTest::newRow("answer edited under a category I delete")
            << EditorPair{[](UserDataBase &bank) { editAnswer(answer(bank, 5), QStringLiteral("Theirs")); },
                          deleteCategory(1),
                          conflict(Element::Category, 1, Theirs::ChangedContent, Mine::MarkedForDeletion)};
        QTest::newRow("answer added to a question I delete")
            << EditorPair{addAnswerTo(5), deleteQuestion(5),
                          conflict(Element::Question, 5, Theirs::ChangedContent, Mine::MarkedForDeletion)};
        QTest::newRow("answer deleted that I edit")
            << EditorPair{[](UserDataBase &bank) { answer(bank, 21).state = Deleted; },
                          [](UserDataBase &bank) { editAnswer(answer(bank, 21), QStringLiteral("Mine")); },
                          conflict(Element::Answer, 21, Theirs::Deleted, Mine::Edited)};
        // The two texts differ, so whichever were written last would replace the other.
        QTest::newRow("answer edited that I edit")
            << EditorPair{[](UserDataBase &bank) { editAnswer(answer(bank, 21), QStringLiteral("Theirs")); },
                          [](UserDataBase &bank) { editAnswer(answer(bank, 21), QStringLiteral("Mine")); },
                          conflict(Element::Answer, 21, Theirs::Changed, Mine::Edited)};
        QTest::newRow("question deleted that I add an answer to")
            << EditorPair{deleteQuestion(3), addAnswerTo(3),
                          conflict(Element::Question, 3, Theirs::Deleted, Mine::AddedTo)};
        QTest::newRow("category renamed that I rename") << EditorPair{
            renameCategory(2, QStringLiteral("Theirs")), renameCategory(2, QStringLiteral("Mine")),
            conflict(Element::Category, 2, Theirs::Changed, Mine::Edited)};
        QTest::newRow("category deleted that I add a question to")
            << EditorPair{deleteCategory(3), [](UserDataBase &bank) { newQuestionIn(category(bank, 3)); },
                          conflict(Element::Category, 3, Theirs::Deleted, Mine::AddedTo)};
        QTest::newRow("language renamed that I delete")
            << EditorPair{renameLanguage(2, QStringLiteral("ET")),
                          [](UserDataBase &bank) { bank.languages[2].state = Deleted; },
                          conflict(Element::Language, 3, Theirs::Changed, Mine::MarkedForDeletion)};
        QTest::newRow("language deleted that I rename")
            << EditorPair{[](UserDataBase &bank) { bank.languages[2].state = Deleted; },
                          renameLanguage(2, QStringLiteral("ET")),
                          conflict(Element::Language, 3, Theirs::Deleted, Mine::Edited)};
        // My category is not in the file yet and has no id to report, hence -1. The clash is found
        // by name.
        QTest::newRow("both add a category of one name") << EditorPair{
            addCategoryNamed(QStringLiteral("Rivers")), addCategoryNamed(QStringLiteral("Rivers")),
            conflict(Element::Category, -1, Theirs::AddedSameName, Mine::Added)};
        // The codes differ only in case, so this row also requires that they are compared without
        // regard to it.
        QTest::newRow("both add a language of one code")
            << EditorPair{addLanguage(QStringLiteral("FI")), addLanguage(QStringLiteral("fi")),
                          conflict(Element::Language, -1, Theirs::AddedSameName, Mine::Added)};
        QTest::newRow("categories of other names added")
            << EditorPair{addCategoryNamed(QStringLiteral("Rivers")),
                          addCategoryNamed(QStringLiteral("Lakes")), std::nullopt};
        // Both new questions carry the same text, "Editor's question". Equal names matter for
        // categories and languages, but not for questions.
        QTest::newRow("both add a question to one category")
            << EditorPair{[](UserDataBase &bank) { newQuestionIn(category(bank, 2)); },
                          [](UserDataBase &bank) { newQuestionIn(category(bank, 2)); }, std::nullopt};
        // Answers 21 and 22 both belong to question 6. Conflicts are judged for each answer, so
        // edits of two different ones don't get in each other's way.
        QTest::newRow("different answers of one question edited") << EditorPair{
            [](UserDataBase &bank) { editAnswer(answer(bank, 21), QStringLiteral("Theirs")); },
            [](UserDataBase &bank) { editAnswer(answer(bank, 22), QStringLiteral("Mine")); }, std::nullopt};
    }

    // A second editor that saved first: what it saved stays as it saved it, nothing is orphaned, and my
    // edit is saved or named as the conflict while it stays in my bank.
    void saveNeverOverwritesWhatAnotherEditorSaved()
    {
        QFETCH(EditorPair, pair);
        const SqlQueries::DefaultConnection file(QuizBankAddress::fileName);
        Modell mine;
        Modell theirs;
        // Both editors load before either changes anything, so they start from the same state and
        // the second save works from an outdated one.
        mine.openDatabase(QuizBankAddress::fileName);
        theirs.openDatabase(QuizBankAddress::fileName);
        pair.mine(*mine.getUserDataBase());
        pair.theirs(*theirs.getUserDataBase());
        QVERIFY(theirs.saveChangesToDataBase());
        // The snapshot is taken after the first save and before the second. The ids go beyond the
        // seven of init to take in questions the other editor added; the language codes are read
        // separately because rowsOf does not cover that table.
        const QStringList saved = rowsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) +
                                  SqlQueries::column(QStringLiteral("SELECT country_code FROM lang"));

        // The negated optional is true when no conflict is expected, so the save must succeed in
        // exactly those rows.
        QCOMPARE(mine.saveChangesToDataBase(), !pair.conflict);
        if (pair.conflict) {
            compareOnlyConflict(mine.conflicts(), *pair.conflict);
            // Stops here after a failed comparison in the helper, since its return did not end
            // this function.
            if (QTest::currentTestFailed())
                return;
            // A refused save must not drop the edit from memory, or the user could no longer
            // decide what to do with it.
            QVERIFY(hasUnsavedChanges(*mine.getUserDataBase()));
            // Each row makes a single edit, so with the conflict left out there is nothing to
            // write and the file must equal the snapshot.
            QVERIFY(mine.saveChangesToDataBase(BankConflicts::Choice::LeaveThemOut));
            QCOMPARE(rowsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) +
                         SqlQueries::column(QStringLiteral("SELECT country_code FROM lang")),
                     saved);
        }
        QCOMPARE(orphans(), QStringList());
    }

    // Chosen so, a category of the name another editor added too stands beside it.
    void sameNamesCanBeKeptBoth()
    {
        const SqlQueries::DefaultConnection file(QuizBankAddress::fileName);
        Modell mine;
        Modell theirs;
        mine.openDatabase(QuizBankAddress::fileName);
        theirs.openDatabase(QuizBankAddress::fileName);
        addCategoryNamed(QStringLiteral("Rivers"))(*theirs.getUserDataBase());
        addCategoryNamed(QStringLiteral("Rivers"))(*mine.getUserDataBase());
        QVERIFY(theirs.saveChangesToDataBase());
        // The first attempt makes no choice and must be refused. Only the later call with
        // KeepSameNames may write the second category.
        QVERIFY(!mine.saveChangesToDataBase());
        // The description names the category by its text in the first language, which
        // addCategoryNamed made "Rivers1".
        QCOMPARE(
            mine.conflicts().first().describe(),
            QStringLiteral("Category \"Rivers1\": another program added an element of the same name; you "
                           "added it."));
        QVERIFY(mine.saveChangesToDataBase(BankConflicts::Choice::KeepSameNames));
        QVERIFY(mine.conflicts().isEmpty());
        // Only the second language holds the bare name, so a count of 2 means two categories and
        // not two texts of one.
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT count(*) FROM category_lang WHERE category_text = "
                                                   "'Rivers'")),
                 QStringList{"2"});
        QCOMPARE(orphans(), QStringList());
    }

    void leavingConflictsOutSavesTheOtherEdits()
    {
        const SqlQueries::DefaultConnection file(QuizBankAddress::fileName);
        Modell editor;
        editor.openDatabase(QuizBankAddress::fileName);
        UserDataBase &bank = *editor.getUserDataBase();
        // Two independent edits: question 2 is left alone by the quiz, while question 5 is about
        // to be deleted.
        for (qint64 id : {2, 5}) {
            question(bank, id).state = Changed;
            editText(question(bank, id).texts);
        }
        {
            // The block destroys the quiz's object, and its connection with it, before the editor
            // saves.
            DatabaseLumoraApp quiz;
            deleteQuestion5(quiz);
        }
        // One conflict refuses the whole save, so the edit of question 2 is not written at this
        // point either.
        QVERIFY(!editor.saveChangesToDataBase());
        QVERIFY(editor.saveChangesToDataBase(BankConflicts::Choice::LeaveThemOut));
        // The conflict stays listed after the successful save, so the caller can still tell which
        // edit was left out.
        QCOMPARE(editor.conflicts().size(), 1);
        QCOMPARE(editor.conflicts().first().id, 5);
        // Finding question 2 alone shows both halves: its edit was saved, and no text was written
        // back for the deleted question 5.
        QCOMPARE(SqlQueries::column(QStringLiteral(
                     "SELECT question_id FROM question_lang WHERE question_text = 'Edited in the editor'")),
                 QStringList{"2"});
        QCOMPARE(orphans(), QStringList());
    }

    // Every row the quiz wrote stays as it wrote it, nothing is orphaned, and each edit of the editor is
    // either saved or named as a conflict while it stays in the bank in memory.
    void saveNeverOverwritesWhatTheQuizWrote()
    {
        QFETCH(Scenario, scenario);
        const SqlQueries::DefaultConnection file(QuizBankAddress::fileName);
        Modell editor;
        // Watching is switched on before the file is opened; the two calls of changedElsewhereNow
        // below rely on it.
        editor.watchForChanges();
        editor.openDatabase(QuizBankAddress::fileName);
        QVERIFY(editor.isOpen());
        // The edit exists only in memory until the save, so the quiz works on the file as it was
        // loaded.
        scenario.editor(*editor.getUserDataBase());

        QList<qint64> quizQuestions;
        {
            DatabaseLumoraApp quiz;
            quizQuestions = scenario.quiz(quiz);
        }
        // The editor must notice the quiz's writing before it saves, whether or not the two edits
        // collide.
        QVERIFY(editor.changedElsewhereNow());
        // Taken before the editor's save, so the comparison further down shows whether that save
        // altered any of the quiz's rows.
        const QStringList quizRows = rowsOf(quizQuestions);

        // A conflict stops the whole save: nothing is written, and every edit stays in memory.
        const QStringList before = rowsOf({1, 2, 3, 4, 5, 6, 7, 8, 9});
        const bool saved = editor.saveChangesToDataBase();
        QCOMPARE(saved, !scenario.conflict);
        if (scenario.conflict) {
            compareOnlyConflict(editor.conflicts(), *scenario.conflict);
            if (QTest::currentTestFailed())
                return;
            // The ids 1 to 9 cover the seven questions of init and the one a quiz action may add,
            // so this also catches damage to rows that neither program edited.
            QCOMPARE(rowsOf({1, 2, 3, 4, 5, 6, 7, 8, 9}), before);
            QVERIFY(hasUnsavedChanges(*editor.getUserDataBase()));

            // Leaving the edit in conflict out saves the rest, which is nothing here.
            QVERIFY(editor.saveChangesToDataBase(BankConflicts::Choice::LeaveThemOut));
            QCOMPARE(editor.conflicts().size(), 1);
        } else {
            QVERIFY(editor.conflicts().isEmpty());
            QVERIFY(!hasUnsavedChanges(*editor.getUserDataBase()));
        }
        QCOMPARE(rowsOf(quizQuestions), quizRows);
        QCOMPARE(orphans(), QStringList());
        // The editor's own save must not look like a change from elsewhere, and the quiz's earlier
        // one must count as dealt with by now.
        QVERIFY(!editor.changedElsewhereNow());
        if (!scenario.editorText.isEmpty()) {
            QSqlQuery query;
            // The text may belong to a category or a question, so both tables are counted and
            // added up. That is why the same value is bound twice, once for each placeholder.
            query.prepare(
                QStringLiteral("SELECT (SELECT count(*) FROM category_lang WHERE category_text = ?) + "
                               "(SELECT count(*) FROM question_lang WHERE question_text = ?)"));
            query.addBindValue(scenario.editorText);
            query.addBindValue(scenario.editorText);
            QVERIFY(query.exec() && query.next());
            const int found = query.value(0).toInt();
            // Holds in both directions: the text must be in the file when no conflict was
            // expected, and absent when one was.
            QCOMPARE(found > 0, !scenario.conflict);
        }
    }
};

// Runs the tests under a QCoreApplication, so they need no display and must not create widgets.
QTEST_GUILESS_MAIN(TestEditorTwoPrograms)
#include "tst_editortwoprograms.moc"
