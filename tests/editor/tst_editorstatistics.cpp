// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's kept results as the editor reads them: the statistics of each question, their CSV on the
// command line, and the tables kept consistent by the editor's save and the copy of a bank.
#include "common/core/bankaddress.h"
#include "common/widgets/chartview.h"
#include "editor/cli/batchcommands.h"
#include "editor/model/bankstatistics.h"
#include "editor/model/modell.h"
#include "editor/ui/statisticswindow.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizresources.h"
#include "quiz/core/quizresponses.h"
#include "tests/editor/quizwrites.h"
#include "tests/support/accessibilityaudit.h"
#include "tests/support/scratchdirectory.h"
#include "tests/support/sqlqueries.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>
#include <optional>

// Feeds results of quiz questions into a bank and checks what the editor makes of them. The helper
// asked() turns a question id, a ticked position and a time into an answered question,
// QuizResponses::keep() stores it, and the tests then read it back as plain statistics, in the
// statistics window, from the quillstone program and after an editor's save and a copy. The tests
// share the bank that init() builds anew with three questions, so counts in one test do not depend
// on another. Files and connections are opened in the order directory, bank, connection, quiz, and
// given up in reverse.
CHARTS_BY_QT6_NAMES

namespace {

// The two learners differ in more than the id: one has an empty name, so a filter or a list that
// went by name would lose it.
const Learner anna{QStringLiteral("id-anna"), QStringLiteral("Anna")};
const Learner nameless{QStringLiteral("id-nameless"), QString()};

// The question as the quiz asked it in English: its right answer first, then the wrong ones; ticked is
// the position ticked (-1: none), a question without a tick ran out of time.
AnsweredQuestion asked(DatabaseLumoraApp &quiz, qint64 questionId, int ticked, int seconds)
{
    // The position in the list carries the meaning: 0 is the right answer, 1 and up are wrong
    // ones, -1 matches no answer. So asked(quiz, id, 2, 8) is the second wrong answer ticked after
    // 8 seconds, and asked(quiz, id, -1, 20) is a time-up with nothing ticked.
    AnsweredQuestion question;
    question.questionId = questionId;
    question.text = quiz.getQuestionTextAt(questionId);
    // The order of this sum makes position 0 the right answer. It holds for a question with one
    // right answer; a second one would be taken for a wrong one below.
    const QList<qint64> ids =
        quiz.getTrueAnswerIdsToQuestionId(questionId) + quiz.getFalseAnswerIdsToQuestionId(questionId);
    // The answers' texts stay empty here, yet the tests expect names such as "Erste answer 1", so
    // those must come from the bank by the answer's id.
    for (int i = 0; i < ids.size(); ++i)
        question.answers.append({ids.at(i), QString(), i == ticked, i == 0});
    question.timedOut = ticked < 0;
    question.answeredCorrectly = ticked == 0;
    question.seconds = seconds;
    return question;
}

// A question's statistics at a glance: "text: asked right time-ups average | wrong answer share".
QStringList described(const QVector<BankStatistics::Question> &questions)
{
    // Each further arg() fills the lowest place marker still left, so the calls must stay in the
    // order of %3 to %8. A question without a wrong answer ticked gives an empty name, which shows
    // as two spaces before 0.00.
    QStringList lines;
    for (const BankStatistics::Question &question : questions)
        lines << QStringLiteral("%1 / %2: %3 %4 %5 %6 | %7 %8")
                     .arg(question.category, question.text)
                     .arg(question.asked)
                     .arg(question.right)
                     .arg(question.timeUps)
                     .arg(question.averageSeconds(), 0, 'f', 1)
                     .arg(question.mostChosenWrong)
                     .arg(question.mostChosenWrongShare(), 0, 'f', 2);
    return lines;
}

// Reads with language 2, hence the "(2)" in the expected texts. A failed read is logged and what
// was collected so far is returned, so the log explains a list that is shorter than expected.
QVector<BankStatistics::Question> statistics(const BankStatistics::Filter &filter = {})
{
    QVector<BankStatistics::Question> questions;
    QString failure;
    // Qt keeps database connections by name for the whole process, so this one has a name that
    // nothing else in the test uses. It ends with the function, before the next write.
    const BankConnection::Scoped connection(BankAddress::fromText(QuizBankAddress::fileName),
                                            QStringLiteral("test-statistics"));
    if (!BankStatistics::read(connection.database(), filter, 2, questions, failure))
        qWarning() << failure;
    return questions;
}

} // namespace

// Qt Test runs the private slots one by one, with init() before and cleanup() after each. The
// helper keepAnnasRun() stands outside the slots, so it is not taken for a test.
class TestEditorStatistics : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> scratch;
    // Optional, since it can be opened only once the bank file is there and has to be closed
    // before the directory goes, or before another file takes its place.
    std::optional<SqlQueries::DefaultConnection> bankFile; // what SqlQueries reads
    std::unique_ptr<DatabaseLumoraApp> quiz;
    // The ids in the order the questions were added; the tests address them by index 0 to 2.
    QList<qint64> questions; // "Erste", "Zweite; \"zitiert\"", "Dritte" in the category "Küche; Herd"

    // Anna's quiz of the three questions, today: the first right, the second wrong, the third right.
    void keepAnnasRun()
    {
        // Two right answers out of three, with the second wrong answer ticked in the question at
        // index 1. An empty string from keep() means that it worked.
        QCOMPARE(
            QuizResponses::keep(quiz->statements(),
                                {asked(*quiz, questions.at(0), 0, 4), asked(*quiz, questions.at(1), 2, 8),
                                 asked(*quiz, questions.at(2), 0, 3)},
                                2, anna, QDateTime::currentDateTimeUtc()),
            QString());
    }

private slots:
    void initTestCase() { initQuizResources(); }

    void init()
    {
        // Every step needs the one before: the directory holds the file, the file must exist
        // before a connection is opened on it, and the quiz writes its questions into that same
        // bank.
        scratch = std::make_unique<ScratchDirectory>();
        provisionDatabaseFile();
        bankFile.emplace(QuizBankAddress::fileName);
        quiz = std::make_unique<DatabaseLumoraApp>();
        quiz->beginWrites();
        const qint64 categoryId = quiz->addCategory();
        for (int lang = 1; lang <= 3; ++lang)
            quiz->setCategoryText(lang, categoryId, "Küche; Herd");
        // The semicolon, the quotation marks and the line break in the second text are there for
        // the CSV test, which needs fields that must be quoted, and for the window, which shows
        // the line break as a space.
        questions = {addQuizQuestion(*quiz, categoryId, QStringLiteral("Erste")),
                     addQuizQuestion(*quiz, categoryId, QStringLiteral("Zweite; \"zitiert\"\nZeile")),
                     addQuizQuestion(*quiz, categoryId, QStringLiteral("Dritte"))};
        QCOMPARE(quiz->finishWrites(), QString());
    }

    void cleanup()
    {
        // Reverse order of init(), so that nothing still holds the bank when its directory goes. A
        // test may have reset some of these itself; resetting an empty one does nothing.
        quiz.reset();
        bankFile.reset();
        scratch.reset();
    }

    // Two learners, three days: each question's counts, its average time and the wrong answer ticked
    // most; filtered by learner and by day.
    void statisticsCountWhatWasAnswered()
    {
        // A question nobody answered gives no row at all rather than a row of zeros. The third
        // question is not asked in this test and is missing from the lists below for the same
        // reason.
        QVERIFY(statistics().isEmpty()); // a bank without results
        const QDateTime monday(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC);
        QCOMPARE(
            QuizResponses::keep(quiz->statements(),
                                {asked(*quiz, questions.at(0), 0, 4), asked(*quiz, questions.at(1), 2, 8)}, 2,
                                anna, monday),
            QString());
        // The second learner answers two days later, on the 16th, and meets the first question
        // twice: once wrong, once running out of time.
        QCOMPARE(
            QuizResponses::keep(quiz->statements(),
                                {asked(*quiz, questions.at(0), 1, 6), asked(*quiz, questions.at(1), 2, 10),
                                 asked(*quiz, questions.at(0), -1, 20)},
                                2, nameless, monday.addDays(2)),
            QString());
        // For "Erste": asked 3 times, right once, one time-up, (4 + 6 + 20) / 3 = 10.0 seconds.
        // Its wrong answer was ticked once in 3 askings, so 0.33: the share is of all askings, not
        // of the wrong ones. For "Zweite": (8 + 10) / 2 = 9.0 and the same wrong answer both
        // times, so 1.00.
        QCOMPARE(described(statistics()),
                 (QStringList{QStringLiteral("Küche; Herd / Erste (2): 3 1 1 10.0 | Erste answer 1 0.33"),
                              QStringLiteral("Küche; Herd / Zweite; \"zitiert\"\nZeile (2): 2 0 0 9.0 | "
                                             "Zweite; \"zitiert\"\nZeile answer 2 1.00")}));
        // The filter holds a first day and a learner's id; an invalid date sets no limit. Anna had
        // the first question right, so it has no most chosen wrong answer.
        QCOMPARE(described(statistics({QDate(), anna.id})),
                 (QStringList{QStringLiteral("Küche; Herd / Erste (2): 1 1 0 4.0 |  0.00"),
                              QStringLiteral("Küche; Herd / Zweite; \"zitiert\"\nZeile (2): 1 0 0 8.0 | "
                                             "Zweite; \"zitiert\"\nZeile answer 2 1.00")}));
        // The whole bank's running totals say what counting every result says, also after a learner's
        // results went.
        const BankStatistics::Filter everything{QDate(2000, 1, 1), QString()};
        // The first day of the year 2000 lies before both runs, so this filter leaves nothing out
        // and must agree with reading without one.
        QCOMPARE(described(statistics()), described(statistics(everything)));
        // From the 15th on, the second run counts and it touched both questions; from the 17th on,
        // nothing is left.
        QCOMPARE(statistics({QDate(2026, 12, 15), QString()}).size(), 2);
        QCOMPARE(statistics({QDate(2026, 12, 17), QString()}).size(), 0);
        // The lambda is called on the spot so that its connection is closed again before forget()
        // writes to the bank.
        const QList<BankStatistics::Learner> learners = [] {
            const BankConnection::Scoped connection(BankAddress::fromText(QuizBankAddress::fileName),
                                                    QStringLiteral("test-learners"));
            return BankStatistics::learners(connection.database());
        }();
        // The learner with a name comes first, the one without comes last.
        QCOMPARE(learners.size(), 2);
        QCOMPARE(learners.first().name, anna.name);
        QCOMPARE(learners.last().id, nameless.id);
        // With one learner forgotten, the totals must equal both a full count and the other
        // learner's results alone.
        QCOMPARE(QuizResponses::forget(quiz->statements(), nameless), QString());
        QCOMPARE(described(statistics()), described(statistics(everything)));
        QCOMPARE(described(statistics()), described(statistics({QDate(), anna.id})));
    }

    // The window: a row per question asked, sorted by share right; the chart of the category drawn
    // offscreen; the learner filter reads anew; a double-click asks for the question in the lists.
    void statisticsWindowShowsTheQuestionsAndTheChart()
    {
        // Together with the next result this gives "Erste" 1 of 2 right, "Zweite" 0 of 1 and
        // "Dritte" 1 of 1, hence 50, 0 and 100 percent in the table.
        keepAnnasRun();
        QCOMPARE(QuizResponses::keep(quiz->statements(), {asked(*quiz, questions.at(0), 1, 6)}, 2, nameless,
                                     QDateTime::currentDateTimeUtc()),
                 QString());
        // The tests pass runHere and read the table straight afterwards, without waiting for any
        // work to finish.
        StatisticsWindow window(QuizBankAddress::fileName, 2, runHere);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *table = window.findChild<QTableView *>(QStringLiteral("statisticsTable"));
        // Reads through the view's own model, so the texts come in the order shown and must be
        // fetched again after sorting.
        const auto column = [table](int column) {
            QStringList texts;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                texts << table->model()->index(row, column).data().toString();
            return texts;
        };
        QCOMPARE(column(StatisticsModel::Question),
                 (QStringList{QStringLiteral("Zweite; \"zitiert\" Zeile (2)"), QStringLiteral("Erste (2)"),
                              QStringLiteral("Dritte (2)")}));
        QCOMPARE(column(StatisticsModel::ShareRight), (QStringList{"0 %", "50 %", "100 %"}));
        QCOMPARE(column(StatisticsModel::MostChosenWrong).at(1), QStringLiteral("Erste answer 1"));
        // Sorted again, equals in question order, and the selection follows its question.
        table->selectRow(0);
        // "Erste" was asked twice, the other two once, so those two tie and keep question order.
        // The selected "Zweite" moves from row 0 to row 1 and takes its selection along.
        table->sortByColumn(StatisticsModel::Asked, Qt::DescendingOrder);
        QCOMPARE(column(StatisticsModel::Question),
                 (QStringList{QStringLiteral("Erste (2)"), QStringLiteral("Zweite; \"zitiert\" Zeile (2)"),
                              QStringLiteral("Dritte (2)")}));
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 1);
        table->sortByColumn(StatisticsModel::Question, Qt::AscendingOrder);
        QCOMPARE(column(StatisticsModel::Question).first(), QStringLiteral("Dritte (2)"));

        auto *chart = window.findChild<QChartView *>(QStringLiteral("statisticsChart"));
        auto *series = qobject_cast<QBarSeries *>(chart->chart()->series().value(0));
        QVERIFY(series);
        QCOMPARE(series->barSets().first()->at(0), 50.0); // 2 of 4 in "Küche; Herd"
        const QImage drawn = chart->grab().toImage();
        QVERIFY(!drawn.isNull());
        // Two points are compared with a corner pixel, since a single one may fall on plain
        // background even though the bars are drawn.
        QVERIFY(drawn.pixel(drawn.width() / 2, drawn.height() / 2) != drawn.pixel(1, 1) ||
                drawn.pixel(drawn.width() / 3, drawn.height() * 2 / 3) != drawn.pixel(1, 1));

        auto *learner = window.findChild<QComboBox *>(QStringLiteral("statisticsLearner"));
        // Two learners have results, so one of the three entries is no learner's.
        QCOMPARE(learner->count(), 3);
        learner->setCurrentIndex(learner->findData(nameless.id));
        QCOMPARE(column(StatisticsModel::Question), QStringList{QStringLiteral("Erste (2)")});

        const QStringList findings = AccessibilityAudit::findings(&window);
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));

        QSignalSpy shown(&window, &StatisticsWindow::showQuestion);
        // The learner filter is still on, so row 0 is "Erste", whose id must arrive as the
        // signal's second argument.
        emit table->doubleClicked(table->model()->index(0, StatisticsModel::Question));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(1).toLongLong(), questions.at(0));
    }

    // Two categories of one name (as in a language not yet translated) stay two bars and two choices.
    void categoriesOfOneNameStayApart()
    {
        quiz->beginWrites();
        const qint64 twin = quiz->addCategory();
        for (int lang = 1; lang <= 3; ++lang)
            quiz->setCategoryText(lang, twin, "Küche; Herd");
        QCOMPARE(quiz->finishWrites(), QString());
        // Moves the third question to the second category, in plain SQL and before any result is
        // kept, so that both categories have something to show.
        SqlQueries::scalar(QStringLiteral("UPDATE question SET category_id = %1 WHERE question_id = %2")
                               .arg(twin)
                               .arg(questions.at(2)));
        keepAnnasRun();
        StatisticsWindow window(QuizBankAddress::fileName, 2, runHere);
        auto *category = window.findChild<QComboBox *>(QStringLiteral("statisticsCategory"));
        QCOMPARE(category->count(), 3);
        // The second category of the same name carries its id in brackets. Its bar stands at 100,
        // for one right answer; the first category's stands at 50, for one of two.
        QCOMPARE(category->itemText(2), QStringLiteral("Küche; Herd (%1)").arg(twin));
        auto *chart = window.findChild<QChartView *>(QStringLiteral("statisticsChart"));
        const QBarSet *shares =
            qobject_cast<QBarSeries *>(chart->chart()->series().value(0))->barSets().first();
        QCOMPARE(shares->count(), 2);
        QCOMPARE(shares->at(0), 50.0);
        QCOMPARE(shares->at(1), 100.0);
    }

    // A question id given again after its question went (by a program that kept no results), or a text
    // rewritten, starts a history of its own.
    void aNewQuestionUnderAnOldIdStartsAFreshHistory()
    {
        QCOMPARE(QuizResponses::keep(quiz->statements(), {asked(*quiz, questions.at(2), 1, 5)}, 2, anna,
                                     QDateTime::currentDateTimeUtc()),
                 QString());
        // Deletes the question from its own tables and leaves its result behind, as a program that
        // knows nothing of results would.
        for (const char *table : {"question", "question_lang", "question_answer"})
            SqlQueries::scalar(QStringLiteral("DELETE FROM %1 WHERE question_id = %2")
                                   .arg(QLatin1String(table))
                                   .arg(questions.at(2)));
        quiz->beginWrites();
        const qint64 again =
            addQuizQuestion(*quiz, quiz->getCategoryIdForQuestionId(questions.at(0)), QStringLiteral("Neue"));
        QCOMPARE(quiz->finishWrites(), QString());
        // The freed id was the highest, and the new question must get it again. Without this check
        // the empty statistics below would prove nothing.
        QCOMPARE(again, questions.at(2));
        QCOMPARE(statistics().size(), 0);

        QCOMPARE(QuizResponses::keep(quiz->statements(), {asked(*quiz, again, 0, 5)}, 2, anna,
                                     QDateTime::currentDateTimeUtc()),
                 QString());
        QCOMPARE(statistics().size(), 1);
        // No language is named, so the text changes in all of them, including the one the question
        // was answered in. The result then no longer fits the question.
        SqlQueries::scalar(QStringLiteral("UPDATE question_lang SET question_text = 'Umgeschrieben' WHERE "
                                          "question_id = %1")
                               .arg(again));
        QCOMPARE(statistics().size(), 0);
    }

    // quillstone --statistics: the header, texts in the bank's first language (the results were given in
    // English), fields quoted where they must be, shares with a dot; a bank without results gives the
    // header alone, a file that is no bank exit status 1.
    void statisticsOnTheCommandLine()
    {
        // Runs the program as a process of its own and takes its standard output alone, so
        // messages on the error channel do not get into the comparison with the CSV.
        const auto run = [](const QStringList &arguments, QByteArray &output) {
            QProcess program;
            program.start(QStringLiteral(QUILLSTONE_PROGRAM), arguments);
            program.waitForFinished(60000);
            output = program.readAllStandardOutput();
            return program.exitCode();
        };
        const QByteArray header = "question_id;category;question;asked;right;share_right;average_seconds;"
                                  "time_ups;most_chosen_wrong;its_share\n";
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--statistics"), QuizBankAddress::fileName}, output), 0);
        QCOMPARE(output, header);
        QCOMPARE(
            QuizResponses::keep(quiz->statements(),
                                {asked(*quiz, questions.at(1), 3, 7), asked(*quiz, questions.at(1), 0, 2)}, 2,
                                anna, QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC)),
            QString());
        QCOMPARE(run({QStringLiteral("--statistics"), QuizBankAddress::fileName}, output), 0);
        // One wrong and one right answer: 1 of 2 is 0.500, (7 + 2) / 2 is 4.5. Quotation marks
        // inside a field are doubled and the line break stays within the quotes. The "(1)" shows
        // the first language, though the results were kept in language 2.
        QCOMPARE(output, header + QByteArray::number(questions.at(1)) +
                             ";\"Küche; Herd\";\"Zweite; \"\"zitiert\"\"\nZeile (1)\";2;1;0.500;4.5;0;"
                             "\"Zweite; \"\"zitiert\"\"\nZeile answer 3\";0.500\n");
        QCOMPARE(run({QStringLiteral("--statistics"), QuizBankAddress::fileName, QStringLiteral("--since"),
                      QStringLiteral("2026-12-02")},
                     output),
                 0);
        QCOMPARE(output, header);
        QFile notABank(QStringLiteral("notes.txt"));
        QVERIFY(notABank.open(QIODevice::WriteOnly));
        notABank.write("no bank\n");
        notABank.close();
        QCOMPARE(run({QStringLiteral("--statistics"), notABank.fileName()}, output), 1);
        // SQLite creates a missing file when it opens one, so the test also looks that a mistyped
        // name leaves no new bank behind.
        QCOMPARE(run({QStringLiteral("--statistics"), QStringLiteral("missing.sqlite")}, output), 1);
        QVERIFY(!QFile::exists(QStringLiteral("missing.sqlite")));
    }

    // The editor's save deletes the results of the questions it deletes, in the same transaction; a copy
    // of the bank takes them along; the bank's check does not count them.
    void theEditorAndTheCopyKeepTheResultsConsistent()
    {
        QCOMPARE(
            QuizResponses::keep(quiz->statements(),
                                {asked(*quiz, questions.at(0), 1, 3), asked(*quiz, questions.at(1), 0, 4),
                                 asked(*quiz, questions.at(2), 2, 5)},
                                2, anna, QDateTime::currentDateTimeUtc()),
            QString());
        // The quiz lets go of the bank before the editor's model opens the same file.
        quiz.reset();
        {
            Modell model;
            model.openDatabase(QuizBankAddress::fileName);
            UserDataBase &bank = *model.getUserDataBase();
            // One question is marked by its id and one as the last in its category; the question
            // at index 1 is the one left, and its result must be the single one that survives.
            for (Question &question : bank.categories.first().questions) {
                if (question.id == questions.at(0))
                    question.state = Deleted;
            }
            bank.categories.first().questions.last().state = Deleted;
            QVERIFY(
                model.saveChangesToDataBase(BankConflicts::Choice::WriteNothing, Modell::AfterSave::Close));
        }
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT question_id FROM response")),
                 QStringList{QString::number(questions.at(1))});
        QCOMPARE(SqlQueries::count(QStringLiteral("response_answer")), 1);

        QString summary;
        QCOMPARE(BatchCommands::copyBank(QuizBankAddress::fileName, QStringLiteral("copy.sqlite"), summary),
                 QString());
        // The default connection is given up first, because the copy is opened as the default one
        // next.
        bankFile.reset();
        const SqlQueries::DefaultConnection copy(QStringLiteral("copy.sqlite"));
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT question_id || ' ' || learner || ' ' || outcome "
                                                   "FROM response")),
                 QStringList{QStringLiteral("%1 Anna right").arg(questions.at(1))});
        QCOMPARE(SqlQueries::count(QStringLiteral("response_answer")), 1);
        QStringList problems;
        QCOMPARE(BatchCommands::checkBank(QStringLiteral("copy.sqlite"), problems), QString());
        QCOMPARE(problems, QStringList());
    }
};

// Builds a full QApplication, which the statistics window needs.
QTEST_MAIN(TestEditorStatistics)
#include "tst_editorstatistics.moc"
