// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/chartview.h"
#include "quiz/core/learner.h"
#include "quiz/core/learnerhistory.h"
#include "quiz/core/practiceorder.h"
#include "quiz/core/quizrandom.h"
#include "quiz/core/quizresources.h"
#include "quiz/core/quizresponses.h"
#include "quiz/screens/myresults.h"
#include "quiz/screens/quiz.h"
#include "quiz/screens/quizevaluation.h"
#include "quiz/widgets/progresscharts.h"
#include "tests/quiz/manualtime.h"
#include "tests/quiz/questionbank.h"
#include "tests/quiz/quizfixtures.h"
#include "tests/quiz/quizreplies.h"
#include "tests/support/guitest.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QTableWidget>

#include <QTest>

#include <memory>

CHARTS_BY_QT6_NAMES

using namespace GuiTest;

namespace {

using Answers = QList<bool>; // oldest first, true for right

} // namespace

// The learner's side of the kept results: the practice order of "Practise weak questions", the quizzes
// taken and the shares by category, for this machine's id and, with a name, from any machine.
class TestQuizProgress : public QObject
{
    Q_OBJECT

    std::unique_ptr<HistoryQuizFixture> fixture;
    Controller *controller = nullptr;
    qint64 categoryId = 0;
    QList<qint64> questions;

    // Takes a quiz of the questions given, answering each as the reply says; returns the questions asked.
    QStringList takeQuiz(const QList<Reply> &replies)
    {
        ManualTime time;
        controller->showQuiz();
        auto *quiz = onDisplay<Quiz>(*controller);
        QStringList asked;
        for (Reply each : replies) {
            time.advance(1000);
            asked << reply(quiz, time, each);
        }
        onDisplay<QuizEvaluation>(*controller);
        return asked;
    }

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
        Learner::setPractisesWeakQuestions(false);
        Learner::setName(QString());
        fixture.reset();
        VERIFY_NO_WINDOW_LEFT();
    }

    void standingAfterAnswers_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("everWrong");
        QTest::addColumn<int>("box");
        QTest::newRow("never asked") << Answers{} << false << false << 0;
        QTest::newRow("right once") << Answers{true} << true << false << 2;
        QTest::newRow("wrong once") << Answers{false} << true << true << 1;
        QTest::newRow("wrong, then right") << Answers{false, true} << true << true << 2;
        QTest::newRow("right, then wrong") << Answers{true, true, false} << true << true << 1;
        QTest::newRow("right six times") << Answers{true, true, true, true, true, true} << true << false << 5;
    }

    void standingAfterAnswers()
    {
        QFETCH(Answers, answers);
        const PracticeOrder::Standing standing = PracticeOrder::standing(answers);
        QTEST(standing.asked, "asked");
        QTEST(standing.everWrong, "everWrong");
        QTEST(standing.box, "box");
    }

    // Ever wrong first, lowest box first; then never asked; then always right, lowest box first; a
    // question listed twice comes once; within a box either order comes, as the seed draws.
    void practiceOrderFollowsTheBoxes()
    {
        const QHash<qint64, Answers> answers{{1, {true, true}},
                                             {2, {false}},
                                             {4, {false, true}},
                                             {5, {true}},
                                             {6, {false, true, true, true, true, true}},
                                             {7, {false}}};
        QSet<QList<qint64>> orders;
        for (unsigned int seed = 1; seed <= 20; ++seed) {
            QuizRandom::seed(seed);
            const QList<qint64> order = PracticeOrder::order({1, 2, 3, 4, 5, 6, 7, 3}, answers);
            QVERIFY(PracticeOrder::order({3, 8}, answers).isEmpty());
            QCOMPARE(order.mid(2), (QList<qint64>{4, 6, 3, 5, 1}));
            QCOMPARE(QSet<qint64>(order.begin(), order.begin() + 2), (QSet<qint64>{2, 7}));
            orders.insert(order);
        }
        QCOMPARE(orders.size(), 2);
    }

    // With the box off the quiz draws as it always has for the same seed; with it on, the question
    // answered wrongly comes back first until it is answered right, and still before the others after.
    void practiseWeakQuestionsAsksTheWrongOnesFirst()
    {
        QVERIFY(controller->inPracticeOrder(questions).isEmpty()); // nothing asked yet: the usual draw
        QuizRandom::fixTimeSeed(77);
        const QStringList firstRun = takeQuiz({Reply::Right, Reply::Wrong, Reply::Right, Reply::Right});
        QuizRandom::seed(77);
        QStringList drawn;
        for (qint64 id : Quiz::drawQuestions(questions, 4))
            drawn << QStringLiteral("Question %1").arg(questions.indexOf(id) + 1);
        QCOMPARE(firstRun, drawn);

        Learner::setPractisesWeakQuestions(true);
        controller->saveQuizSettings(1, 10, {categoryId});
        // The same seed would draw the first question of the first run first.
        const QString wrong = firstRun.at(1);
        QCOMPARE(takeQuiz({Reply::Wrong}), QStringList{wrong});
        QCOMPARE(takeQuiz({Reply::Right}), QStringList{wrong});
        controller->saveQuizSettings(2, 10, {categoryId});
        QCOMPARE(takeQuiz({Reply::Right, Reply::Right}).first(), wrong);
        QuizRandom::fixTimeSeed(20261218);
    }

    // The evaluation's charts: the share right of each quiz taken, oldest first, and of the category over
    // all time, with the values in words; the history screen lists the quizzes newest first.
    void progressIsDrawnAndListed()
    {
        takeQuiz({Reply::Wrong, Reply::Right, Reply::Right, Reply::Right});
        QTest::qWait(1100);
        takeQuiz({Reply::Right, Reply::Right, Reply::Right, Reply::Right});
        auto *charts = onDisplay<QuizEvaluation>(*controller)->findChild<ProgressCharts *>();
        const auto values = [charts](const char *name) -> QList<double> {
            auto *view = charts->findChild<QChartView *>(QLatin1String(name));
            const QBarSet *bars =
                qobject_cast<QAbstractBarSeries *>(view->chart()->series().value(0))->barSets().value(0);
            QList<double> shown;
            for (int i = 0; i < bars->count(); ++i)
                shown << bars->at(i);
            // Drawn offscreen; an image that was not drawn reads as no values.
            return view->grab().toImage().isNull() ? QList<double>() : shown;
        };
        QCOMPARE(values("quizzesChart"), (QList<double>{75, 100}));
        QCOMPARE(values("categoriesChart"), QList<double>{88});
        QCOMPARE(charts->quizzesInWords(),
                 QStringLiteral("Your last 2 quizzes: 75 % to 100 % right, the latest 100 %."));
        QCOMPARE(charts->categoriesInWords(),
                 QStringLiteral("Right in each category, all your quizzes: History 88 %."));

        controller->showMyResults();
        auto *list = onDisplay<MyResults>(*controller)->findChild<QTableWidget *>(QStringLiteral("quizList"));
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("History"));
        QCOMPARE(list->item(0, 2)->text(), QStringLiteral("4 / 4"));
        QCOMPARE(list->item(1, 2)->text(), QStringLiteral("3 / 4"));
        QCOMPARE(list->item(1, 3)->text(), QStringLiteral("4 s"));
    }

    // The quizzes of this learner oldest first, with their categories; the share right by category; a
    // name finds the results of the same name from another machine, and "Forget my results" takes those.
    void historyOfTheLearner()
    {
        takeQuiz({Reply::Wrong, Reply::Right, Reply::Right, Reply::Right});
        QTest::qWait(1100); // a second quiz, a second later
        takeQuiz({Reply::Right, Reply::Right, Reply::Right, Reply::Right});
        QList<LearnerHistory::PastQuiz> quizzes = controller->myQuizzes();
        QCOMPARE(quizzes.size(), 2);
        QVERIFY(quizzes.at(0).at < quizzes.at(1).at);
        QCOMPARE(quizzes.at(0).right, 3);
        QCOMPARE(quizzes.at(1).right, 4);
        QCOMPARE(quizzes.at(1).asked, 4);
        QCOMPARE(quizzes.at(1).categoryIds, QList<qint64>{categoryId});
        QCOMPARE(controller->myQuizzes(1).size(), 1);
        QCOMPARE(controller->myQuizzes(1).first().right, 4);
        const LearnerHistory::Share share = controller->myCategoryShares({categoryId}).value(categoryId);
        QCOMPARE(share.right, 7);
        QCOMPARE(share.asked, 8);

        // Mari's results from another machine are hers here once she gives her name.
        AnsweredQuestion elsewhere;
        elsewhere.questionId = questions.at(0);
        elsewhere.text = QStringLiteral("Question 1");
        DatabaseLumoraApp otherMachine;
        QCOMPARE(QuizResponses::keep(otherMachine.statements(), {elsewhere}, 2,
                                     Learner{QStringLiteral("other machine"), QStringLiteral("Mari")},
                                     QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC)),
                 QString());
        QCOMPARE(controller->myQuizzes().size(), 2);
        Learner::setName(QStringLiteral("Mari"));
        quizzes = controller->myQuizzes();
        QCOMPARE(quizzes.size(), 3);
        QCOMPARE(quizzes.first().at, QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC));
        QCOMPARE(controller->forgetMyResults(), QString());
        QVERIFY(controller->myQuizzes().isEmpty());
    }
};

QTEST_MAIN(TestQuizProgress)
#include "tst_quizprogress.moc"
