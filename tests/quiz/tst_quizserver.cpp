// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankconnection.h"
#include "common/core/bankcopy.h"
#include "common/core/sqliteconnection.h"
#include "common/core/transactionguard.h"
#include "quiz/core/learnerhistory.h"
#include "quiz/core/questiondeletion.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizbankchecks.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizcsvwriter.h"
#include "quiz/core/quizlog.h"
#include "quiz/core/quizresources.h"
#include "quiz/core/quizresponses.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/support/fulldisk.h"
#include "tests/support/sqlqueries.h"
#include "tests/support/testserver.h"

#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <thread>

namespace {

// Returns one value per row, so a statement that needs several columns joins them with || ' '. It
// reads through BankConnection instead of a DatabaseLumoraApp, which lets the tests compare what
// the quiz reports with what the bank holds.
QStringList rowsOf(const QString &address, const QString &statement)
{
    const BankConnection::Scoped bank(BankAddress::fromText(address));
    return SqlQueries::column(statement, bank.database());
}

// A quiz CSV file of questions named after the client, into one category both clients share.
QString writeQuestions(const QString &name, const QString &client, int count)
{
    // A question takes six lines: the category, the question text, then four answers, the first of
    // which carries three more fields. The four answers are what
    // clientsAddingAtOnceKeepEveryQuestion() multiplies by when it counts rows.
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        // The same text serves as the question in the three languages; the client and the number
        // keep it distinct within the category that the clients share.
        const QByteArray text = QStringLiteral("%1 asks %2?").arg(client).arg(i).toUtf8();
        bytes += "Shared;Shared;Shared\r\n" + text + ';' + text + ';' + text +
                 "\r\nJa;Yes;Jah;Weil;Because;Sest\r\nNein;No;Ei\r\nVielleicht;Maybe;Võib-olla\r\nNie;Never;"
                 "Ei iial\r\n";
    }
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // The name is copied out before the destructor flushes and closes the file, so the caller gets
    // a name whose contents can be read at once.
    return file.fileName();
}

} // namespace

// The quiz on a bank that a PostgreSQL server holds: the same questions and export as from the file it
// was copied from, its settings on this machine, and learners adding questions at once.
class TestQuizServer : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsFolder;
    // Made anew by init() and dropped by cleanup(), so a test starts from a bank without the rows
    // of the test before.
    std::unique_ptr<ProvisionedDirectory> directory;
    // Address of the database that init() made for the running test. The tests read it directly
    // with rowsOf() while the quiz reaches it through QuizBankAddress.
    QString server;

private slots:
    void initTestCase()
    {
        initQuizResources();
        // Keeps the tests out of the user's own settings. A path set here holds just for QSettings
        // objects created later, so it has to be in place before the first DatabaseLumoraApp.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    }

    // The demo questions in the provisioned file, copied to a fresh database on the server, which the
    // quiz then works on.
    void init()
    {
        // Comes first because the copy and the tests below need the server.
        REQUIRE_TEST_SERVER();
        directory = std::make_unique<ProvisionedDirectory>();
        {
            // The scope ends the quiz's use of the file before BankCopy reads it.
            DatabaseLumoraApp file;
            // An empty text means success here and in the comparisons below; on failure the text
            // itself appears in the test's output.
            QCOMPARE(importQuestions(file, QuizCsvReader::read({QStringLiteral(DEMO_QUESTIONS)}).questions),
                     QString());
        }
        server = TestServer::freshDatabase(QStringLiteral("quiz_server"));
        QString summary;
        QCOMPARE(BankCopy::copy(BankAddress::file(QuizBankAddress::fileName), BankAddress::fromText(server),
                                summary),
                 QString());
        // Chosen last: the import above has to go into the file, and a DatabaseLumoraApp works on
        // the bank chosen when it is made.
        QCOMPARE(QuizBankAddress::choose(server), QString());
    }

    // Qt Test runs this after a failed test too, so a test that returns early still hands the file
    // bank back.
    void cleanup()
    {
        // Before the directory goes, the choice returns to the file. Otherwise the next init()
        // would import the demo questions into this test's server database instead of the new
        // file.
        QuizBankAddress::choose(QuizBankAddress::fileName);
        directory.reset();
    }

    void serverServesWhatTheFileHeld()
    {
        DatabaseLumoraApp onServer;
        QCOMPARE(QuizBankChecks::bankProblem(onServer.statements()), QString());
        QCOMPARE(QuizBankChecks::writeProblem(onServer.statements()), QString());
        QCOMPARE(QuizBankChecks::shownPath(), server);
        // Kept as text before the choice changes, so that the same writer can run on both banks
        // and the two results be compared as a whole.
        const QString exported = QuizCsvWriter::text(onServer);
        QuizBankAddress::choose(QuizBankAddress::fileName);
        DatabaseLumoraApp file;
        QCOMPARE(exported, QuizCsvWriter::text(file));
        // Equal exports alone would not show that letters outside ASCII survived, since both could
        // have lost them; this one has to be in the text.
        QVERIFY(exported.contains(QStringLiteral("õ")));
    }

    void settingsStayOnThisMachine()
    {
        const QString bankSettings =
            QStringLiteral("SELECT current_lang_id || ' ' || current_country_code FROM "
                           "settings UNION ALL SELECT question_number || ' ' || "
                           "time_per_question FROM quiz_settings");
        // Taken before the setters run. The comparison after them shows that no setter wrote to
        // the settings tables of the shared bank.
        const QStringList before = rowsOf(server, bankSettings);
        {
            // The scope destroys this object, so the values read from the second one below come
            // from what was stored and not from members still in memory.
            DatabaseLumoraApp quiz;
            quiz.setCurrentLangId(3);
            quiz.setCurrentCountryCode(QStringLiteral("EE"));
            quiz.setNumberOfQuestions(7);
            quiz.setTimePerQuestion(20);
            // Out of numeric order on purpose: the list has to come back as {2, 1}, not sorted.
            quiz.setCurrentCategoryIds({2, 1});
        }
        QCOMPARE(rowsOf(server, bankSettings), before);
        DatabaseLumoraApp again;
        QCOMPARE(again.getCurrentLangId(), 3);
        QCOMPARE(again.getCurrentCountryCode(), QStringLiteral("EE"));
        QCOMPARE(again.getNumberOfQuestions(), 7);
        QCOMPARE(again.getTimePerQuestion(), 20);
        QCOMPARE(again.getCurrentCategoryIds(), (QList<qint64>{2, 1}));
        // The texts come in this machine's language.
        const QString name = again.getCategoryNames().value(0).second;
        // Language 3 was stored by the first object and is read back by the second. Its first
        // category name has to be the text of the lowest category_id in that language, so a wrong
        // language or another order shows here.
        QCOMPARE(name,
                 rowsOf(server, QStringLiteral("SELECT category_text FROM category_lang WHERE lang_id = 3 "
                                               "ORDER BY category_id"))
                     .value(0));
    }

    // A choice that does not reach this machine's settings file (a full disk) is said, not lost silently.
    void settingsThatCannotBeWrittenAreSaid()
    {
        FullDisk disk;
        if (!disk.isReady())
            QSKIP(qPrintable(disk.whyNot()));
        // Set before the quiz is made, since a QSettings object that already exists keeps its old
        // path.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, disk.path());
        {
            DatabaseLumoraApp quiz;
            // A write that succeeds on the same path comes first. The failure further down is then
            // due to the full disk and not to a path that could not be written at all.
            quiz.beginWrites();
            quiz.setNumberOfQuestions(7);
            QCOMPARE(quiz.finishWrites(), QString());
            disk.fill();
            quiz.beginWrites();
            // Differs from the 7 stored before, so the last check can tell the value in memory
            // from the one on disk.
            quiz.setNumberOfQuestions(9);
            const QString failure = quiz.finishWrites();
            QVERIFY2(failure.contains(QStringLiteral("cannot be written")), qPrintable(failure));
            QCOMPARE(quiz.getNumberOfQuestions(), 9); // used until the program ends
        }
        // The later tests need a settings folder that can be written again.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    }

    // A room of learners finishing at once: the first results make the tables, each learner's rows keep
    // their own id, nothing is lost; deleting a question on the server deletes its results too.
    void learnersFinishingAtOnceKeepEveryResult()
    {
        const int learnerCount = 8;
        // question_answer has a row per answer, so GROUP BY reduces it to the distinct questions
        // that have answers. The order fixes which three questions the learners share.
        const QStringList ids = rowsOf(server, QStringLiteral("SELECT question_id FROM question_answer "
                                                              "GROUP BY question_id ORDER BY question_id"));
        // The threads read ids.at(0) to ids.at(2), so three questions are the least that works.
        QVERIFY(ids.size() >= 3);
        QStringList failures;
        std::vector<std::thread> learners;
        for (int learner = 0; learner < learnerCount; ++learner) {
            // Any text but the empty one counts as failure, so a learner whose result was not
            // stored cannot pass for a success.
            failures << QStringLiteral("not run");
            learners.emplace_back([&failures, &ids, learner] {
                // Made inside the thread, because a Qt SQL connection may be used just in the
                // thread that created it.
                DatabaseLumoraApp quiz;
                QList<AnsweredQuestion> asked;
                for (int i = 0; i < 3; ++i) {
                    AnsweredQuestion question;
                    question.questionId = ids.at(i).toLongLong();
                    question.text = quiz.getQuestionTextAt(question.questionId);
                    // Even learners answer questions 0 and 2 correctly, odd ones only question 1.
                    // That leaves 4 * 1 + 4 * 2 = 12 wrong answers among 24 responses.
                    question.answeredCorrectly = (learner + i) % 2 == 0;
                    question.seconds = learner + i;
                    const qint64 answerId = quiz.getFalseAnswerIdsToQuestionId(question.questionId).value(0);
                    // The false answer is marked as ticked when the question was answered wrongly,
                    // so the wrong responses are the ones expected to leave a row in
                    // response_answer.
                    question.answers.append({answerId, QString(), !question.answeredCorrectly, false});
                    asked.append(question);
                }
                failures[learner] = QuizResponses::keep(
                    quiz.statements(), asked, 2,
                    Learner{QStringLiteral("id-%1").arg(learner), QStringLiteral("Learner %1").arg(learner)},
                    QDateTime::currentDateTimeUtc());
            });
        }
        // The results are compared after the last join, in the main thread, where a failed
        // QCOMPARE can return without leaving threads running.
        for (std::thread &learner : learners)
            learner.join();
        for (int learner = 0; learner < learnerCount; ++learner)
            QCOMPARE(failures.at(learner), QString());
        // Sorting by text matches the learners' order because their numbers have one digit. Three
        // rows for each id show that no result was lost or filed under another learner.
        QCOMPARE(
            rowsOf(server, QStringLiteral("SELECT learner_id || ' ' || COUNT(*) FROM response GROUP BY "
                                          "learner_id ORDER BY learner_id")),
            (QStringList{"id-0 3", "id-1 3", "id-2 3", "id-3 3", "id-4 3", "id-5 3", "id-6 3", "id-7 3"}));
        // 8 * 3 / 2 = 12, one row for each wrong response; the 12 correct ones add none.
        QCOMPARE(rowsOf(server, QStringLiteral("SELECT COUNT(*) FROM response_answer")),
                 QStringList{QString::number(learnerCount * 3 / 2)});

        DatabaseLumoraApp quiz;
        // A learner at another machine of the room sees their results by their name.
        const QList<LearnerHistory::PastQuiz> atAnotherMachine = LearnerHistory::quizzes(
            quiz.statements(), Learner{QStringLiteral("another machine"), QStringLiteral("Learner 3")});
        // The id matches no stored row, so the match comes from the name. The three responses of
        // one keep() call count as one past quiz with three questions.
        QCOMPARE(atAnotherMachine.size(), 1);
        QCOMPARE(atAnotherMachine.first().asked, 3);
        QCOMPARE(deleteQuestions(quiz, {ids.at(0).toLongLong()}), QString());
        QCOMPARE(
            rowsOf(server,
                   QStringLiteral("SELECT COUNT(*) FROM response WHERE question_id = %1").arg(ids.at(0))),
            QStringList{"0"});
        // All eight learners answered the deleted question, so 24 - 8 = 16 responses remain.
        QCOMPARE(rowsOf(server, QStringLiteral("SELECT COUNT(*) FROM response")),
                 QStringList{QString::number(learnerCount * 2)});
    }

    // A learners' role that may not make tables keeps its results in the tables that the server bank got
    // with its copy.
    void aRoleThatMayNotMakeTablesKeepsResults()
    {
        {
            // The grants need the rights of the bank's owner, so they run on a connection of their
            // own that is gone before the quiz logs in as the learner.
            const BankConnection::Scoped owner(BankAddress::fromText(server), QStringLiteral("owner"));
            QSqlQuery query(owner.database());
            // The role has to exist before the grants name it. Roles belong to the whole server
            // and outlive a test's database, hence the ignored duplicate_object. The table grant
            // covers tables that exist at that moment, which is why the result tables must have
            // come with the copy; the sequence grant lets inserts draw new ids.
            for (const QString &statement :
                 {QStringLiteral("DO $$BEGIN CREATE ROLE quiz_learner LOGIN PASSWORD '%1'; EXCEPTION WHEN "
                                 "duplicate_object THEN NULL; END$$")
                      .arg(qEnvironmentVariable("PGPASSWORD")),
                  QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"),
                  QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO "
                                 "quiz_learner"),
                  QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO quiz_learner")})
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        // Only the user changes; host and database stay those of the bank that init() filled.
        QUrl learnerAddress(server);
        learnerAddress.setUserName(QStringLiteral("quiz_learner"));
        QCOMPARE(QuizBankAddress::choose(learnerAddress.toString()), QString());
        DatabaseLumoraApp quiz;
        AnsweredQuestion question;
        // Read through the owner's address; the quiz alone works under the restricted role.
        question.questionId =
            rowsOf(server, QStringLiteral("SELECT MIN(question_id) FROM question")).value(0).toLongLong();
        question.text = quiz.getQuestionTextAt(question.questionId);
        question.answeredCorrectly = true;
        // The learner's name is empty here, so the result has to be kept under the id alone.
        QCOMPARE(QuizResponses::keep(quiz.statements(), {question}, 2,
                                     Learner{QStringLiteral("id-l"), QString()},
                                     QDateTime::currentDateTimeUtc()),
                 QString());
        QCOMPARE(rowsOf(server, QStringLiteral("SELECT learner_id FROM response")), QStringList{"id-l"});
    }

    // Each client chooses the first free ids inside its write; on a server the writers take turns, so
    // that no two take the same id and no row is lost or doubled. A room of learners importing at once
    // each waits its turn, longer than a file's busy timeout, and says that it waits.
    void clientsAddingAtOnceKeepEveryQuestion()
    {
        const int clientCount = 20;
        const int perClient = 10;
        const QStringList questionsBefore =
            rowsOf(server, QStringLiteral("SELECT question_id FROM question"));
        // Holds a write open on the server before any client starts, so that the clients have
        // something to wait for.
        const BankConnection::Scoped holder(BankAddress::fromText(server), QStringLiteral("holder"));
        // On the heap so that reset() can end the transaction at a chosen moment while the
        // connection stays open.
        auto longWrite = std::make_unique<TransactionGuard>(holder.database(), quizSqlLog());
        // Without an open transaction the clients would not have to wait, and the checks on waited
        // would prove nothing.
        QVERIFY(longWrite->isActive());

        QStringList failures;
        // Sized once, because atomics can be neither copied nor moved. The clients write their
        // flags from their own threads.
        std::vector<std::atomic<bool>> waited(clientCount);
        std::vector<std::thread> clients;
        for (int client = 0; client < clientCount; ++client) {
            failures << QStringLiteral("not run");
            const QString file = writeQuestions(QStringLiteral("client%1.csv").arg(client),
                                                QStringLiteral("Client %1").arg(client), perClient);
            clients.emplace_back([&failures, &waited, client, file] {
                DatabaseLumoraApp quiz;
                // The handler also hears when a wait ends. Only the start is recorded, so the flag
                // stays true once the client has its turn.
                quiz.statements().setLockWaitHandler([&waited, client](bool waiting) {
                    if (waiting)
                        waited[client] = true;
                });
                const QuizCsvReader::Result read = QuizCsvReader::read({file});
                // A file that the reader rejects ends up as a failure text too, instead of looking
                // like an import of no questions.
                failures[client] = read.accepted() ? importQuestions(quiz, read.questions) : read.describe();
            });
        }
        // One second beyond the busy timeout: a client that gave up after that time would report a
        // failure below.
        QTest::qSleep(SqliteConnection::busyTimeoutMs + 1000);
        // Has to come before the joins, since the clients wait for this write and the main thread
        // would then wait for them.
        longWrite.reset();
        for (std::thread &client : clients)
            client.join();
        for (int client = 0; client < clientCount; ++client) {
            QCOMPARE(failures.at(client), QString());
            QVERIFY(waited[client]);
        }
        const QStringList ids = rowsOf(server, QStringLiteral("SELECT question_id FROM question"));
        // 20 clients with 10 questions add 200 rows to those of the demo.
        QCOMPARE(ids.size(), questionsBefore.size() + clientCount * perClient);
        // A set drops repeated ids, so equal sizes mean that no id occurs twice.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        // 20 * 10 questions with four answers make 800 rows. One language is picked because the
        // join would otherwise count an answer once per language of its question; the LIKE leaves
        // out the demo questions.
        QCOMPARE(rowsOf(server, QStringLiteral("SELECT COUNT(*) FROM question_answer qa JOIN question q ON "
                                               "q.question_id = qa.question_id JOIN question_lang l ON "
                                               "l.question_id = q.question_id AND l.lang_id = 2 WHERE "
                                               "l.question_text LIKE 'Client %'")),
                 QStringList{QString::number(clientCount * 4 * perClient)});
    }
};

QTEST_GUILESS_MAIN(TestQuizServer)
#include "tst_quizserver.moc"
