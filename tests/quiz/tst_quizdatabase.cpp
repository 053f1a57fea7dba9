// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/modell.h"
#include "quiz/core/questiondeletion.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizbankchecks.h"
#include "quiz/core/quizresources.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/support/sqlqueries.h"

#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <thread>

// Checks the quiz's database layer by writing through its setters, or through plain SQL, and
// comparing what its getters and direct counts of the tables give back. Qt Test calls init()
// before a test and cleanup() after it, so ids start again at 1 and the expected numbers can be
// literals. Most of the content comes from addCategoryWithQuestions(). The later tests put a
// second user on the same file: first the editor's Modell, then a raw SQLite connection that holds
// a lock.
class TestQuizDatabase : public QObject
{
    Q_OBJECT

    std::unique_ptr<QuizDatabaseFixture> fixture;
    // Borrowed from fixture, so it is valid only from init() until the fixture is reset.
    DatabaseLumoraApp *db = nullptr;

    // A category with the given question count; returns the question ids.
    QList<qint64> addCategoryWithQuestions(int questions)
    {
        const qint64 categoryId = db->addCategory();
        db->setCategoryText(2, categoryId, QByteArray("Category ") + QByteArray::number(categoryId));
        QList<qint64> questionIds;
        for (int i = 0; i < questions; ++i) {
            const qint64 questionId = db->addQuestion(categoryId);
            db->setQuestionText(2, questionId, QByteArray("Question ") + QByteArray::number(questionId));
            // The right answer is added first. In a new bank question n therefore owns answers
            // 2n-1 (right) and 2n (wrong), and the ids expected below count on that.
            for (bool isTrue : {true, false}) {
                const qint64 answerId = db->addAnswer();
                db->setAnswerText(2, answerId, "Answer", isTrue ? QByteArray("Because") : QByteArray());
                db->setQuestionAnswer(answerId, questionId, isTrue);
            }
            questionIds.append(questionId);
        }
        return questionIds;
    }

private slots:
    void initTestCase() { initQuizResources(); }

    void init()
    {
        // Built anew for each data row too, so no test sees ids used up by another.
        fixture = std::make_unique<QuizDatabaseFixture>();
        db = &fixture->database;
    }

    // Runs after a failed test as well, so the next init() does not meet an old fixture.
    void cleanup() { fixture.reset(); }

    // The lists are ascending and ids count from 1. For {1, 2, 5, 7} the ids 1 and 2 are in place
    // and 3 is the first one missing, so 3 is expected and not 6.
    void firstFreeId_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QList<qint64>{} << 1;
        QTest::newRow("no gap") << QList<qint64>{1, 2, 3} << 4;
        QTest::newRow("gap in the middle") << QList<qint64>{1, 3} << 2;
        QTest::newRow("gap at the start") << QList<qint64>{2, 3} << 1;
        QTest::newRow("first of two gaps") << QList<qint64>{1, 2, 5, 7} << 3;
    }

    void firstFreeId()
    {
        // The types fetched must be exactly those given to addColumn, or Qt Test aborts the run.
        QFETCH(QList<qint64>, ids);
        QFETCH(int, expected);
        QCOMPARE(FreeIds::firstFree(ids), expected);
    }

    void newIdsReuseDeletedOnes()
    {
        const QList<qint64> questionIds = addCategoryWithQuestions(3);
        QCOMPARE(questionIds, (QList<qint64>{1, 2, 3}));
        db->deleteQuestion(2);
        // The gap left by question 2 is filled before 4 is handed out.
        QCOMPARE(db->addQuestion(1), 2);
    }

    void deletionTakesAnswersAndTheCategoryWithItsLastQuestion()
    {
        const QList<qint64> questionIds = addCategoryWithQuestions(3);
        const QList<qint64> otherIds = addCategoryWithQuestions(1);

        // An empty text means that the deletion succeeded; otherwise it carries the reason.
        QCOMPARE(deleteQuestions(*db, {questionIds.first()}), QString());
        QCOMPARE(db->getAllCategoryIds(), (QList<qint64>{1, 2}));
        QCOMPARE(db->getAllQuestionIds(), questionIds.mid(1) + otherIds);
        // Four questions made answers 1 to 8. Question 1 owned 1 and 2, so 3 to 8 stay.
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT answer_id FROM answer_lang ORDER BY answer_id")),
                 (QStringList{"3", "4", "5", "6", "7", "8"}));

        // Questions 2 and 3 are the last of category 1, which must go with them, names included,
        // while category 2 stays.
        QCOMPARE(deleteQuestions(*db, questionIds.mid(1)), QString());
        QCOMPARE(db->getAllCategoryIds(), QList<qint64>{2});
        QCOMPARE(db->getCategoryNamesAt(1), QStringList{});
        QCOMPARE(db->getAllQuestionIds(), otherIds);
        // What is left is question 4 with answers 7 and 8: one question text, and two rows in each
        // of the answer tables.
        for (const char *table : {"question_lang", "answer", "answer_lang", "question_answer"})
            QCOMPARE(SqlQueries::count(QLatin1String(table)), table == QByteArray("question_lang") ? 1 : 2);
    }

    // Ids beyond 32 bits are kept whole: 2^32 + 1 never stands in for 1.
    void idsBeyondThirtyTwoBitsKeepTheirQuestions()
    {
        const qint64 large = Q_INT64_C(4294967297);
        // Takes id 1 as category, question and answer, which is what the large id would become if
        // cut to 32 bits. A cut anywhere would then read or delete these rows.
        const QList<qint64> small = addCategoryWithQuestions(1);
        // Plain SQL, because the add functions hand out the lowest free id and would never arrive
        // at one this large.
        for (const QString &statement :
             {QStringLiteral("INSERT INTO category VALUES (4294967297)"),
              QStringLiteral("INSERT INTO category_lang VALUES (4294967297, 2, 'Large')"),
              QStringLiteral("INSERT INTO question VALUES (4294967297, 4294967297)"),
              QStringLiteral("INSERT INTO question_lang VALUES (4294967297, 2, 'Large question')"),
              QStringLiteral("INSERT INTO answer VALUES (4294967297)"),
              QStringLiteral("INSERT INTO answer_lang VALUES (4294967297, 2, 'Large answer', 'Why')"),
              QStringLiteral("INSERT INTO question_answer VALUES (4294967297, 4294967297, 'true')")})
            QVERIFY(QSqlQuery().exec(statement));
        QCOMPARE(db->getAllQuestionIds(), (QList<qint64>{small.first(), large}));
        QCOMPARE(db->getQuestionTextAt(large), QStringLiteral("Large question"));
        QCOMPARE(db->getCategoryNameForQuestionId(large), QStringLiteral("Large"));
        QCOMPARE(db->getTrueAnswerIdsToQuestionId(large), QList<qint64>{large});
        QCOMPARE(FreeIds::firstFree({1, large}), Q_INT64_C(2));

        QCOMPARE(deleteQuestions(*db, {large}), QString());
        QCOMPARE(db->getAllQuestionIds(), small);
        QCOMPARE(db->getAllCategoryIds(), QList<qint64>{1});
        // Three answer texts were stored; the two of the small question must outlive the deletion.
        QCOMPARE(SqlQueries::count(QStringLiteral("answer_lang")), 2);
    }

    void truthFlagIsStoredAsText()
    {
        const QList<qint64> questionIds = addCategoryWithQuestions(1);
        // typeof tells the word from a number: a flag stored as an integer would read "integer:1"
        // here. The inner SELECT puts right answer 1 before wrong answer 2.
        QCOMPARE(
            SqlQueries::scalar(QStringLiteral("SELECT group_concat(typeof(is_True) || ':' || is_True) FROM "
                                              "(SELECT is_True FROM question_answer ORDER BY answer_id)"))
                .toString(),
            QStringLiteral("text:true,text:false"));
        QCOMPARE(db->getTrueAnswerIdsToQuestionId(questionIds.first()), QList<qint64>{1});
        QCOMPARE(db->getFalseAnswerIdsToQuestionId(questionIds.first()), QList<qint64>{2});
    }

    void questionsFollowTheOrderOfCategories()
    {
        const QList<qint64> first = addCategoryWithQuestions(2);
        const QList<qint64> second = addCategoryWithQuestions(2);
        // Category 2 holds questions 3 and 4, category 1 holds 1 and 2, so the result is 3, 4, 1,
        // 2 and not sorted by id.
        QCOMPARE(db->getQuestionIdsToCategoryIds({2, 1}), second + first);
        QCOMPARE(db->getQuestionIdsToCategoryIds({2, 1, 2}), second + first); // each question once
    }

    void textsOfAllLanguagesComeInLanguageOrder()
    {
        const qint64 categoryId = db->addCategory();
        // Language 3 is written before language 1, so the order of insertion would give the wrong
        // list.
        db->setCategoryText(3, categoryId, "Loomad");
        db->setCategoryText(1, categoryId, "Tiere");
        QCOMPARE(db->getCategoryNamesAt(categoryId), (QStringList{"Tiere", "Loomad"}));
        // The current language (English) has no name: a single read gives the empty text.
        QCOMPARE(db->getCategoryNameAt(categoryId), QString());
    }

    void wrongAnswerExplanationsReadAsEmptyTexts()
    {
        const qint64 answerId = db->addAnswer();
        for (int lang : {1, 2, 3})
            QSqlQuery(
                QStringLiteral("INSERT INTO answer_lang VALUES (%1, %2, 'a', NULL)").arg(answerId).arg(lang));
        // A NULL explanation keeps its place as an empty text, so the list still has one entry per
        // language.
        QCOMPARE(db->getExplanationTextsToAnswerId(answerId), (QStringList{"", "", ""}));
        QCOMPARE(db->getExplanationTextToAnswerId(answerId), QString());
    }

    void emptyCategoryChoiceLeavesTableEmpty()
    {
        db->setCurrentCategoryIds({3, 1});
        QCOMPARE(db->getCurrentCategoryIds(), (QList<qint64>{3, 1}));
        // Saving an empty choice must also clear the ids saved before it.
        db->setCurrentCategoryIds({});
        QCOMPARE(db->getCurrentCategoryIds(), QList<qint64>{});
    }

    // A question is stored on an editor-made file although that file declares explanations NOT NULL
    // and has no quiz settings row.
    void editorMadeFileKeepsAnswersAndSettings()
    {
        // From here db points to a destroyed object, so the rest of this test uses editorMade.
        fixture.reset();
        ScratchDirectory scratch;
        {
            // The editor's file: fewer keys, explanation_text NOT NULL, no quiz_settings row.
            Modell editor;
            // The enclosing block destroys the editor before the quiz opens the same file.
            editor.openDatabase(QuizBankAddress::fileName);
            QVERIFY(editor.isOpen());
        }
        const SqlQueries::DefaultConnection checked(QuizBankAddress::fileName);
        DatabaseLumoraApp editorMade;
        // Without a settings row both numbers read as 0.
        QCOMPARE(editorMade.getNumberOfQuestions(), 0);
        QCOMPARE(editorMade.getTimePerQuestion(), 0);

        const qint64 answerId = editorMade.addAnswer();
        // The null explanation must not make the NOT NULL column refuse the row, or the answer
        // text would be lost with it.
        editorMade.setAnswerText(1, answerId, "Falsch", QByteArray());
        QCOMPARE(editorMade.getAnswerTextsAt(answerId), QStringList{"Falsch"});

        editorMade.setNumberOfQuestions(7);
        editorMade.setTimePerQuestion(12);
        QCOMPARE(editorMade.getNumberOfQuestions(), 7);
        QCOMPARE(editorMade.getTimePerQuestion(), 12);
        // The first setter has to create the missing row and the second has to reuse it.
        QCOMPARE(SqlQueries::scalar(QStringLiteral("SELECT count(*) FROM quiz_settings")).toInt(), 1);
    }

    // The other program holds the file for a moment: the write waits, and says so while it waits.
    void waitForAnotherProgramsLockIsSaid()
    {
        QList<bool> said;
        db->statements().setLockWaitHandler([&said](bool waiting) { said.append(waiting); });
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(QuizBankAddress::fileName.toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The lock is released from a second thread because this one is about to block in the
        // write.
        std::thread holder([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        db->beginWrites();
        db->setNumberOfQuestions(9);
        // Kept and compared only after join(): a failing QCOMPARE returns at once, and destroying
        // a thread not yet joined ends the program.
        const QString failure = db->finishWrites();
        holder.join();
        sqlite3_close(other);
        QCOMPARE(failure, QString());
        QCOMPARE(db->getNumberOfQuestions(), 9);
        // Waiting may be reported several times, but its end once and last: true, true, false
        // passes, true, false, true, false does not.
        QVERIFY2(said.size() >= 2 && said.first() && !said.last() && said.count(false) == 1,
                 qPrintable(QString::number(said.size())));
    }

    // The other program held the file past the busy timeout when a statement was first prepared: once it
    // lets go, the same read works again.
    void statementWorksAgainAfterALockIsReleased()
    {
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(QuizBankAddress::fileName.toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The first statement of the connection: its preparation needs the file.
        const QString whileLocked = QuizBankChecks::bankProblem(db->statements());
        // The lock is released further down on this same thread, so the read cannot outlast it and
        // must return the error.
        QVERIFY2(whileLocked.contains(QStringLiteral("locked")), qPrintable(whileLocked));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Same call on the same connection: the failed preparation must not be remembered.
        QCOMPARE(QuizBankChecks::bankProblem(db->statements()), QString());
    }
};

// Starts a QCoreApplication without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestQuizDatabase)
#include "tst_quizdatabase.moc"
