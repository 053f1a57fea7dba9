// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/responsetables.h"
#include "quiz/core/learner.h"
#include "quiz/core/quizrandom.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/cancelwindow.h"
#include "quiz/screens/menu.h"
#include "quiz/screens/quiz.h"
#include "quiz/screens/quizevaluation.h"
#include "quiz/widgets/checkbox.h"
#include "quiz/widgets/questionanswerwidget.h"
#include "tests/quiz/manualtime.h"
#include "tests/quiz/questionbank.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/quiz/quizreplies.h"
#include "tests/support/dialogscript.h"
#include "tests/support/guitest.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

namespace {

// The kept results as "question text | outcome | ticked answer texts | seconds | language", in the order
// they were written.
QStringList keptRows()
{
    return SqlQueries::column(QStringLiteral(
        "SELECT ql.question_text || ' | ' || r.outcome || ' | ' || "
        "COALESCE((SELECT GROUP_CONCAT(al.answer_text, ', ') FROM response_answer ra JOIN answer_lang al "
        "ON al.answer_id = ra.answer_id AND al.lang_id = 2 WHERE ra.response_id = r.response_id), '') "
        "|| ' | ' || r.seconds || ' | ' || r.lang_id FROM response r JOIN question_lang ql "
        "ON ql.question_id = r.question_id AND ql.lang_id = 2 ORDER BY r.response_id"));
}

} // namespace

// What the quiz keeps of each question asked: written at the end of a run, of a repeat and of a
// cancelled run, deleted with its question and on the learner's wish, never at the cost of the quiz.
class TestQuizResults : public QObject
{
    Q_OBJECT

    std::unique_ptr<HistoryQuizFixture> fixture;
    Controller *controller = nullptr;
    qint64 categoryId = 0;
    QList<qint64> questions;

private slots:
    void initTestCase()
    {
        initQuizResources();
        QuizRandom::fixTimeSeed(20261218);
    }

    void init()
    {
        fixture = std::make_unique<HistoryQuizFixture>();
        controller = &fixture->window.controller;
        categoryId = fixture->categoryId;
        questions = fixture->questions;
    }

    void cleanup()
    {
        fixture.reset();
        VERIFY_NO_WINDOW_LEFT();
    }

    // Right, wrong, too late, right: a row each, with the answers ticked; the repeat adds its own rows.
    // A bank made before keeps its template tables as they were and gains the two tables.
    void aRunAndItsRepeatKeepARowPerQuestionAsked()
    {
        QVERIFY(!ResponseTables::present(QSqlDatabase::database()));
        ManualTime time;
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        QStringList asked;
        for (Reply answer : {Reply::Right, Reply::Wrong, Reply::TooLate, Reply::Right}) {
            time.advance(2000);
            asked.append(reply(quiz, time, answer));
        }
        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        QVERIFY(!child<QLabel>(evaluation, "tlDropped")->isVisible());
        const QString right = asked.at(0).split(QLatin1Char(' ')).last();
        const auto rowOf = [](const QString &question, const QString &outcome, const QString &ticked,
                              int seconds) {
            return QStringLiteral("%1 | %2 | %3 | %4 | 2").arg(question, outcome, ticked).arg(seconds);
        };
        const auto number = [](const QString &question) { return question.split(QLatin1Char(' ')).last(); };
        QStringList expected{
            rowOf(asked.at(0), QStringLiteral("right"), QStringLiteral("Right ") + number(asked.at(0)), 2),
            rowOf(asked.at(1), QStringLiteral("wrong"), QStringLiteral("Wrong A"), 2),
            rowOf(asked.at(2), QStringLiteral("time up"), QString(), 10),
            rowOf(asked.at(3), QStringLiteral("right"), QStringLiteral("Right ") + number(asked.at(3)), 2)};
        QCOMPARE(keptRows(), expected);
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT DISTINCT learner_id FROM response")),
                 QStringList{Learner::current().id});

        click(evaluation, "pbRepeat");
        quiz = onDisplay<Quiz>(*controller);
        QStringList repeated;
        for (int i = 0; i < 2; ++i) {
            time.advance(1000);
            repeated.append(reply(quiz, time, Reply::Right));
        }
        for (const QString &question : repeated)
            expected << rowOf(question, QStringLiteral("right"), QStringLiteral("Right ") + number(question),
                              1);
        QCOMPARE(keptRows(), expected);
        // Every stamp is one moment of UTC, as the statistics compare them.
        for (const QString &at : SqlQueries::column(QStringLiteral("SELECT answered_at FROM response")))
            QVERIFY2(QDateTime::fromString(at, Qt::ISODate).timeSpec() == Qt::UTC, qPrintable(at));
    }

    // Cancelled after two questions: those two are kept, and the cancel window says so.
    void aCancelledRunKeepsWhatWasAnswered()
    {
        ManualTime time;
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        const QString first = reply(quiz, time, Reply::Wrong);
        const QString second = reply(quiz, time, Reply::Right);
        click(quiz, "pbCancel");
        CancelWindow *window = openWindows<CancelWindow>().first();
        QVERIFY(window->findChild<QLabel *>()->text().contains(QStringLiteral("kept in your results")));
        click(window, "pbYes");
        QVERIFY(onDisplay<Menu>(*controller));
        QCOMPARE(
            SqlQueries::column(QStringLiteral("SELECT ql.question_text FROM response r JOIN question_lang "
                                              "ql ON ql.question_id = r.question_id AND ql.lang_id = 2 "
                                              "ORDER BY r.response_id")),
            (QStringList{first, second}));
    }

    // Deleting a question deletes its results in the same transaction; "Forget my results" deletes this
    // learner's only. Keeping and forgetting are counted as commits of the results only.
    void resultsGoWithTheirQuestionAndOnTheLearnersWish()
    {
        ManualTime time;
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        for (int i = 0; i < 4; ++i)
            reply(quiz, time, Reply::Wrong);
        QCOMPARE(SqlQueries::count(QStringLiteral("response")), 4);
        QCOMPARE(SqlQueries::count(QStringLiteral("response_answer")), 4);
        // Counted as commits of results only, for the editor's watch; a deletion changes questions too.
        const auto resultsOnly = [] {
            return SqlQueries::column(QStringLiteral("SELECT commits FROM response_commit"));
        };
        QCOMPARE(resultsOnly(), QStringList{"1"});
        QCOMPARE(controller->deleteQuestionsAndAnswers({questions.at(0)}), QString());
        QCOMPARE(resultsOnly(), QStringList{"1"});
        QCOMPARE(SqlQueries::count(QStringLiteral("response")), 3);
        QCOMPARE(SqlQueries::count(QStringLiteral("response_answer")), 3);
        QVERIFY(!SqlQueries::column(QStringLiteral("SELECT question_id FROM response"))
                     .contains(QString::number(questions.at(0))));

        SqlQueries::scalar(
            QStringLiteral("INSERT INTO response (response_id, question_id, question_print, "
                           "answered_at, outcome, seconds, lang_id, learner_id, learner) VALUES "
                           "(99, %1, 'x', '2026-01-01T00:00:00Z', 'right', 3, 2, 'other', 'Mari')")
                .arg(questions.at(1)));
        QCOMPARE(controller->forgetMyResults(), QString());
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT learner FROM response")), QStringList{"Mari"});
        QCOMPARE(SqlQueries::count(QStringLiteral("response_answer")), 0);
        QCOMPARE(resultsOnly(), QStringList{"2"});
    }

    // A bank that cannot take the results (here one from elsewhere, whose "response" is a view) loses no
    // quiz: the evaluation shows the run and says why its results are not kept.
    void aBankThatCannotTakeTheResultsStillShowsTheRun()
    {
        SqlQueries::scalar(QStringLiteral("CREATE VIEW response AS SELECT 1 AS response_id"));
        ManualTime time;
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        for (int i = 0; i < 4; ++i)
            reply(quiz, time, Reply::Right);
        auto *evaluation = onDisplay<QuizEvaluation>(*controller);
        QCOMPARE(labelText(evaluation, "tlCorrect"), QStringLiteral("4 / 4"));
        const QString note = labelText(evaluation, "tlDropped");
        QVERIFY2(child<QLabel>(evaluation, "tlDropped")->isVisible() &&
                     note.startsWith(QStringLiteral("The results could not be kept in the question bank: ")),
                 qPrintable(note));
        QVERIFY(!ResponseTables::present(QSqlDatabase::database()));
    }
};

QTEST_MAIN(TestQuizResults)
#include "tst_quizresults.moc"
