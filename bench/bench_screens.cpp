// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz application's screens on a bank of 100,000 questions in 200 categories, offscreen, driven
// through the real widgets. For each action: its time, and the longest the window went without handling
// its events (the longest single event). The floors, measured alternating with the actions:
// - opening the delete screen: the two reads it makes (category names, every question with its text in
//   id order) run with the sqlite3 C API, every value fetched; and the same reads through QtSql
//   (QSqlQuery::value of every column, texts as QString), which is what reading the bank costs any
//   QtSql program before it shows anything;
// - deleting a question: the rows of another question deleted with the sqlite3 C API in one
//   transaction;
// - starting a quiz over every category: the settings stored and the chosen questions' ids read with
//   the sqlite3 C API in one transaction.
// Usage: bench_screens [questions]
#include "bench/benchclock.h"
#include "bench/peakmemory.h"
#include "bench/qtsqlfloor.h"
#include "bench/quizbank.h"
#include "bench/sqlitefloor.h"
#include "common/core/bankconnection.h"
#include "common/widgets/dialogs.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/controller.h"
#include "quiz/screens/deletequestion.h"
#include "quiz/screens/quiz.h"
#include "quiz/screens/quizsettings.h"
#include "quiz/widgets/checklistmodel.h"
#include "quiz/widgets/checklistview.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int categoryCount = 200;

// Times every event the application hands out; the longest one is the longest the window stood still.
class StallWatch : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --depth;
            return handled;
        }
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        --depth;
        longest = std::max(longest, timer.nsecsElapsed() / 1e6);
        return handled;
    }

    double longest = 0;

private:
    int depth = 0;
};

struct ActionFigures
{
    double ms = 1e300;
    double stallMs = 0;
};

// Runs an action that starts with an event (a click or a queued call) and lets the window settle:
// its whole time and its longest single event.
ActionFigures measure(StallWatch &app, const std::function<void()> &action)
{
    QApplication::processEvents();
    app.longest = 0;
    QElapsedTimer timer;
    timer.start();
    action();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return {timer.nsecsElapsed() / 1e6, app.longest};
}

// The best time, and the worst stall: a stall counts in whichever round it happens.
void keepBest(ActionFigures &best, const ActionFigures &run)
{
    best.ms = std::min(best.ms, run.ms);
    best.stallMs = std::max(best.stallMs, run.stallMs);
}

void queued(QObject *receiver, const char *slot)
{
    QMetaObject::invokeMethod(receiver, slot, Qt::QueuedConnection);
    QApplication::processEvents();
}

// The reads the delete screen makes.
const QStringList deleteScreenReads = {
    QStringLiteral("SELECT c.category_id, cl.category_text FROM category c LEFT JOIN category_lang cl ON "
                   "cl.category_id = c.category_id AND cl.lang_id = (SELECT current_lang_id FROM settings) "
                   "ORDER BY c.category_id"),
    QStringLiteral("SELECT q.question_id, q.category_id, ql.question_text FROM question q LEFT JOIN "
                   "question_lang ql ON ql.question_id = q.question_id AND ql.lang_id = (SELECT "
                   "current_lang_id FROM settings) ORDER BY q.question_id")};

// Every value of the rows the delete screen shows, read with the C API.
qint64 readDeleteScreenRows(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    qint64 bytes = 0;
    for (const QString &sql : deleteScreenReads)
        bytes += readRows(db, sql.toUtf8().constData());
    sqlite3_close(db);
    return bytes;
}

// readDeleteScreenRows through QtSql on a connection of its own.
qint64 readDeleteScreenRowsThroughQt(const QString &path)
{
    const BankConnection::Scoped connection(path);
    qint64 characters = 0;
    for (const QString &sql : deleteScreenReads) {
        readTextsThroughQt(connection.database(), sql,
                           [&characters](const QString &value, int, int) { characters += value.size(); });
    }
    return characters;
}

// One question with its answers and texts deleted in one transaction.
void deleteQuestionFloor(const QString &path, int questionId)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const QByteArray id = QByteArray::number(questionId);
    for (const QByteArray &sql : {"DELETE FROM answer_lang WHERE answer_id IN (SELECT answer_id FROM "
                                  "question_answer WHERE question_id = " +
                                      id + ")",
                                  "DELETE FROM answer WHERE answer_id IN (SELECT answer_id FROM "
                                  "question_answer WHERE question_id = " +
                                      id + ")",
                                  "DELETE FROM question_answer WHERE question_id = " + id,
                                  "DELETE FROM question_lang WHERE question_id = " + id,
                                  "DELETE FROM question WHERE question_id = " + id})
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The quiz settings stored with every category chosen, then the chosen questions' ids read.
qint64 startQuizFloor(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "UPDATE quiz_settings SET question_number = 30, time_per_question = 0", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "DELETE FROM quiz_settings_current_category_id", nullptr, nullptr, nullptr);
    {
        SqliteStatement insert(db, "INSERT INTO quiz_settings_current_category_id VALUES(?)");
        for (int c = 1; c <= categoryCount; ++c)
            insert.bind(1, c).step();
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    qint64 ids = 0;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT question_id, category_id FROM question ORDER BY question_id", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        ids += sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ids;
}

// One text of 10 MB in the bank, in turn a category's name, a question's text and an answer's text with
// its explanation, in the language shown: each screen that shows texts of the bank, its time and longest
// stall, the best time and the worst stall of three.
int longTextFigures(StallWatch &app)
{
    QTextStream out(stdout);
    out << "quiz screens with one text of 10 MB in the bank, offscreen (best of 3)\n";
    const QString longText = QStringLiteral("Ein sehr langer Text über Õunad ja Äpfel. ").repeated(250000);
    const QList<std::pair<const char *, const char *>> places = {
        {"a category's name", "UPDATE category_lang SET category_text = ?1 WHERE lang_id = 2"},
        {"a question's text",
         "UPDATE question_lang SET question_text = ?1 WHERE lang_id = 2 AND question_id = 1"},
        {"an answer's text and explanation", "UPDATE answer_lang SET answer_text = ?1, explanation_text = ?1 "
                                             "WHERE lang_id = 2 AND answer_id = 1"}};
    for (const auto &[place, update] : places) {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        provisionDatabaseFile();
        QuizBank::insertBank(QuizBankAddress::fileName, 1, 1);
        {
            const BankConnection::Scoped connection(QuizBankAddress::fileName);
            QSqlQuery query(connection.database());
            query.prepare(QLatin1String(update));
            query.addBindValue(longText);
            query.exec();
        }
        Dialogs::setAnswerer([](const Dialogs::Request &) { return QVariant(int(QMessageBox::Yes)); });
        Controller controller;
        controller.resize(1000, 700);
        controller.show();
        if (!QTest::qWaitForWindowExposed(&controller))
            return 1;
        controller.saveQuizSettings(1, 0, {1});
        ActionFigures settings, deleteScreen, quiz, solution;
        for (int round = 0; round < 3; ++round) {
            queued(&controller, "showMenu");
            keepBest(settings, measure(app, [&] { queued(&controller, "showQuizSettings"); }));
            keepBest(deleteScreen, measure(app, [&] { queued(&controller, "showDeleteQuestion"); }));
            keepBest(quiz, measure(app, [&] { queued(&controller, "showQuiz"); }));
            keepBest(solution, measure(app, [&] {
                         QTest::mouseClick(controller.findChild<QPushButton *>(QStringLiteral("pbForward")),
                                           Qt::LeftButton);
                     }));
        }
        out << "  " << place << ":\n";
        for (const auto &[name, figures] :
             {std::pair<const char *, ActionFigures>{"open the settings screen", settings},
              {"open the delete screen", deleteScreen},
              {"start a quiz", quiz},
              {"show the verdict", solution}})
            out << QStringLiteral("    %1: %2 ms, longest stall %3 ms\n")
                       .arg(QLatin1String(name))
                       .arg(figures.ms, 0, 'f', 1)
                       .arg(figures.stallMs, 0, 'f', 1);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    StallWatch app(argc, argv);
    initQuizResources();
    if (app.arguments().value(1) == QLatin1String("--long-text"))
        return longTextFigures(app);
    const int questions = app.arguments().size() > 1 ? app.arguments().at(1).toInt() : 100000;

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QTextStream out(stdout);
    provisionDatabaseFile();
    QuizBank::insertBank(QuizBankAddress::fileName, questions, categoryCount);
    const QString bank = dir.filePath(QuizBankAddress::fileName);

    // Every question is answered yes; every message is taken note of.
    Dialogs::setAnswerer([](const Dialogs::Request &) { return QVariant(int(QMessageBox::Yes)); });

    constexpr int rounds = 3;
    Controller controller;
    controller.resize(1000, 700);
    controller.show();
    if (!QTest::qWaitForWindowExposed(&controller))
        return 1;

    ActionFigures openDelete, checkOne, deleteOne, openSettings, startQuiz;
    double openDeleteFloor = 1e300, openDeleteQtFloor = 1e300, deleteFloor = 1e300, startFloor = 1e300;
    long deleteScreenKiB = 0;
    qint64 checksum = 0;
    int floorVictim = questions; // the floor deletes questions from the end
    for (int round = 0; round < rounds; ++round) {
        queued(&controller, "showMenu");
        openDeleteFloor =
            std::min(openDeleteFloor, bestOfMs(
                                          1, [] {}, [&] { checksum += readDeleteScreenRows(bank); }));
        openDeleteQtFloor = std::min(openDeleteQtFloor,
                                     bestOfMs(
                                         1, [] {}, [&] { checksum += readDeleteScreenRowsThroughQt(bank); }));
        const long before = statusKiB("VmRSS");
        // Until the whole list is read: Delete waits for it.
        keepBest(openDelete, measure(app, [&] {
                     queued(&controller, "showDeleteQuestion");
                     const auto *deleteButton =
                         controller.findChild<QPushButton *>(QStringLiteral("pbDelete"));
                     while (!deleteButton->isEnabled())
                         QApplication::processEvents();
                 }));
        deleteScreenKiB = std::max(deleteScreenKiB, statusKiB("VmRSS") - before);
        auto *screen = controller.findChild<DeleteQuestion *>();
        auto *view = screen->findChild<CheckListView *>();
        keepBest(checkOne, measure(app, [&] {
                     const QRect line = view->visualRect(view->model()->index(1, 0));
                     QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line.center());
                 }));
        if (screen->findChild<QLabel *>(QStringLiteral("tlSelectedQuestions"))->text() != QLatin1String("1"))
            return 1;
        deleteFloor = std::min(deleteFloor, bestOfMs(
                                                1, [] {}, [&] { deleteQuestionFloor(bank, floorVictim--); }));
        keepBest(deleteOne, measure(app, [&] {
                     QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("pbDelete")),
                                       Qt::LeftButton);
                 }));

        keepBest(openSettings, measure(app, [&] { queued(&controller, "showQuizSettings"); }));
        auto *settings = controller.findChild<QuizSettings *>();
        CheckListModel *categories = settings->findChild<CheckListView *>()->checkList();
        for (int row = 0; row < categories->rowCount(); ++row)
            categories->setData(categories->index(row), Qt::Checked, Qt::CheckStateRole);
        startFloor = std::min(startFloor, bestOfMs(
                                              1, [] {}, [&] { checksum += startQuizFloor(bank); }));
        keepBest(startQuiz, measure(app, [&] {
                     QTest::mouseClick(settings->findChild<QPushButton *>(QStringLiteral("pbStart")),
                                       Qt::LeftButton);
                 }));
        if (!controller.findChild<Quiz *>())
            return 1;
    }

    auto actionLine = [&out](const QString &name, const ActionFigures &figures, double floorMs) {
        out << QStringLiteral("  %1: %2 ms, longest stall %3 ms")
                   .arg(name)
                   .arg(figures.ms, 0, 'f', 1)
                   .arg(figures.stallMs, 0, 'f', 1);
        if (floorMs > 0)
            out << QStringLiteral(", floor %1 ms, ratio %2")
                       .arg(floorMs, 0, 'f', 1)
                       .arg(figures.ms / floorMs, 0, 'f', 2);
        out << '\n';
    };
    out << "quiz screens, " << questions << " questions in " << categoryCount
        << " categories, offscreen (best time and worst stall of " << rounds
        << " rounds, each action alternating with its floor)\n";
    actionLine(QStringLiteral("open the delete screen"), openDelete, openDeleteFloor);
    actionLine(QStringLiteral("open the delete screen, against the reads through QtSql"), openDelete,
               openDeleteQtFloor);
    actionLine(QStringLiteral("check a question and count"), checkOne, 0);
    actionLine(QStringLiteral("delete one question"), deleteOne, deleteFloor);
    actionLine(QStringLiteral("open the settings screen"), openSettings, 0);
    actionLine(QStringLiteral("start a quiz over every category"), startQuiz, startFloor);
    out << QStringLiteral("  memory: the delete screen adds %1 MiB; peak %2 MiB\n")
               .arg(deleteScreenKiB / 1024.0, 0, 'f', 1)
               .arg(peakMemoryKiB() / 1024.0, 0, 'f', 1);
    out << "  (floors read " << checksum << ")\n";
    return 0;
}
