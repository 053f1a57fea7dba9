// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A school's room on one bank on a PostgreSQL server: 30 quiz clients start quizzes over and over while a
// teacher's editor adds a category of questions and saves, again and again, for 60 s ("--seconds N"
// shortens it). Run beside a throw-away server:
//   scripts/with-postgres build/release/bin/bench_serverload
// Each quiz start reads as the quiz does when a quiz begins: the chosen categories' questions, then the
// texts and answers of ten drawn ones. It prints the slowest quiz start of any client and the median,
// and checks that every question the editor saved is there once, with its four answers.
#include "bench/support/benchserver.h"
#include "bench/support/samplebank.h"
#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"
#include "common/core/bankcopy.h"
#include "editor/model/modell.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Loads one server database from two sides at once and then checks that nothing was lost. main
// builds a sample bank in a file, copies it to a new database, and starts one thread per client
// that calls startQuiz until a shared flag drops. Meanwhile the main thread saves one addition
// after another through the editor's model. The clients merge their times under a mutex as they
// finish, and after the join the row counts are compared with the number of saves that went
// through.
constexpr int clients = 30;
constexpr int questionsPerQuiz = 10;
constexpr int questionsPerAddition = 10;

// One quiz start as the quiz makes it; returns its time in ms.
double startQuiz(DatabaseLumoraApp &quiz, const QList<qint64> &categories, QRandomGenerator &random)
{
    // The clock covers the list of questions as well as the draws, and the result is fractional
    // milliseconds.
    QElapsedTimer timer;
    timer.start();
    const QList<qint64> questions = quiz.getQuestionIdsToCategoryIds(categories);
    // The empty check comes before the draw, because an empty list has no valid index for at().
    for (int drawn = 0; drawn < questionsPerQuiz && !questions.isEmpty(); ++drawn) {
        // bounded() excludes its upper limit, so the index stays inside the list. Draws are
        // independent, and the same question can come up twice in one start.
        const qint64 id = questions.at(int(random.bounded(questions.size())));
        // A question that is not askable still uses up its draw, so a start may read fewer than
        // ten questions' texts.
        if (!quiz.isAskable(id))
            continue;
        quiz.getQuestionTextAt(id);
        quiz.getTrueAnswerTextsToQuestionId(id);
        quiz.getFalseAnswerTextsToQuestionId(id);
        quiz.getExplanationTextsToAnswerId(quiz.getTrueAnswerIdsToQuestionId(id).value(0));
    }
    return timer.nsecsElapsed() / 1e6;
}

LanguageTexts newTexts(const QString &german, const QString &english, const QString &estonian)
{
    // The language numbers are fixed here: 1 German, 2 English, 3 Estonian. The checks in main
    // select lang_id 2, so they read the second text.
    return {LanguageText(1, german, New), LanguageText(2, english, New), LanguageText(3, estonian, New)};
}

// What the teacher adds in one save: a category of questions, each with a right answer and three wrong.
Category addition(int round)
{
    Category category;
    category.state = New;
    category.texts = newTexts(QStringLiteral("Neu %1").arg(round), QStringLiteral("New %1").arg(round),
                              QStringLiteral("Uus %1").arg(round));
    for (int i = 0; i < questionsPerAddition; ++i) {
        Question question;
        question.state = New;
        // The same text goes into all three languages. That is why main can look for 'Neu %' in
        // language 2. Round and index make it unique within a run: round 3, question 7 gives "Neu
        // 3.7: ...".
        const QString text = QStringLiteral("Neu %1.%2: Wer bellt? Kes haugub?").arg(round).arg(i);
        question.texts = newTexts(text, text, text);
        for (const char *animal : {"Hund", "Katze", "Fisch", "Vogel"}) {
            Answer answer;
            answer.state = New;
            // qstrcmp gives 0 on equality, so "Hund" is the one right answer of the four.
            answer.setTrue(qstrcmp(animal, "Hund") == 0);
            const QString name = QString::fromUtf8(animal);
            answer.texts = newTexts(name, name, name);
            answer.explanations = newTexts(QStringLiteral("Er bellt."), QStringLiteral("It barks."),
                                           QStringLiteral("Ta haugub."));
            question.addAnswer(answer);
        }
        category.addQuestion(question);
    }
    return category;
}

// Runs the statement on its own connection and returns the first column as text. The query is
// declared after the connection, so it is destroyed first. A statement that fails yields an empty
// list, which the callers' value(0).toInt() turns into 0.
QStringList column(const QString &address, const QString &statement)
{
    const BankConnection::Scoped bank(BankAddress::fromText(address));
    QSqlQuery query(statement, bank.database());
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initQuizResources();
    QTextStream out(stdout);
    const QString server = BenchServer::adminAddress();
    if (server.isEmpty()) {
        out << "Run beside a server: scripts/with-postgres " << app.applicationFilePath() << '\n';
        return BenchServer::missingExitCode;
    }
    // Index 0 is the program itself and -1 means the option is missing, so above 0 means it was
    // given. With no number after it, value() returns an empty string and the duration becomes 0.
    const int argument = app.arguments().indexOf(QStringLiteral("--seconds"));
    const int seconds = argument > 0 ? app.arguments().value(argument + 1).toInt() : 60;

    // The sample bank in a file, copied to a fresh database on the server.
    QTemporaryDir dir;
    // The bank is made under a relative file name, so the working directory has to be the
    // temporary one before the file is provisioned.
    QDir::setCurrent(dir.path());
    provisionDatabaseFile();
    const SampleBank::Size size = SampleBank::sizeFrom(app.arguments());
    QString failure;
    if (!SampleBank::insertBank(QuizBankAddress::fileName, size, failure)) {
        out << failure << '\n';
        return 1;
    }
    {
        const BankConnection::Scoped admin(BankAddress::fromText(server));
        QSqlQuery query(admin.database());
        // FORCE ends sessions still connected to a database left by an earlier run, which would
        // otherwise block the drop. PostgreSQL refuses both statements inside a transaction, so
        // each is executed on its own.
        query.exec(QStringLiteral("DROP DATABASE IF EXISTS serverload WITH (FORCE)"));
        query.exec(QStringLiteral("CREATE DATABASE serverload"));
    }
    QUrl url(server);
    // Replacing the path changes the database name and keeps host, port and login of the server's
    // address.
    url.setPath(QStringLiteral("/serverload"));
    const QString address = url.toString();
    QString summary;
    // An empty string from copy means success; otherwise it holds the reason to print.
    if (const QString copied = BankCopy::copy(BankAddress::file(QuizBankAddress::fileName),
                                              BankAddress::fromText(address), summary);
        !copied.isEmpty()) {
        out << copied << '\n';
        return 1;
    }
    // The clients' DatabaseLumoraApp objects are given no address, so the choice is made before
    // the threads start.
    QuizBankAddress::choose(address);
    out << "Server load, " << size.describe() << ", " << clients << " quiz clients and an editor saving "
        << questionsPerAddition << " new questions at a time, " << seconds << " s\n";
    // Counted before the editor's first save, as the base for the comparison at the end.
    const int questionsBefore =
        column(address, QStringLiteral("SELECT COUNT(*) FROM question")).value(0).toInt();

    // Atomic because the client threads read it while the main thread writes it.
    std::atomic<bool> running{true};
    std::mutex lock;
    std::vector<double> starts;
    std::vector<std::thread> threads;
    for (int client = 0; client < clients; ++client) {
        // The client number is captured by value since the loop goes on changing it; the rest is
        // captured by reference and outlives the threads, which are joined below. Seeds 1 to 30
        // give each client its own repeatable draws.
        threads.emplace_back([&, client] {
            QRandomGenerator random(quint32(client + 1));
            // Built inside the thread, because a Qt SQL connection may be used only in the thread
            // that opened it.
            DatabaseLumoraApp quiz;
            // Read once per client, so categories saved later do not enter its quiz starts.
            const QList<qint64> categories = quiz.getAllCategoryIds();
            std::vector<double> own;
            while (running)
                own.push_back(startQuiz(quiz, categories, random));
            // Times are gathered per thread and merged once, so that waiting for the lock does not
            // fall between the quiz starts.
            const std::lock_guard<std::mutex> hold(lock);
            starts.insert(starts.end(), own.begin(), own.end());
        });
    }
    int additions = 0;
    QStringList additionFailures;
    QElapsedTimer clock;
    clock.start();
    {
        Modell teacher;
        QObject::connect(&teacher, &Modell::saveFailed,
                         [&additionFailures](const QString &message) { additionFailures << message; });
        teacher.openDatabase(address);
        // The time is checked between saves, so one begun just before the limit still runs to its
        // end and is counted.
        while (clock.elapsed() < seconds * 1000 && teacher.isOpen()) {
            teacher.getUserDataBase()->categories << addition(additions);
            // Conflicts are noted here; other reasons arrive through saveFailed. Each entry in the
            // list is later taken as one failed save.
            if (!teacher.saveChangesToDataBase() && !teacher.conflicts().isEmpty())
                additionFailures << QStringLiteral("conflicts");
            ++additions;
        }
    }
    // Must come before the joins, since the clients loop until the flag drops. A quiz start under
    // way is finished and recorded.
    running = false;
    for (std::thread &thread : threads)
        thread.join();

    std::sort(starts.begin(), starts.end());
    const int questionsAfter =
        column(address, QStringLiteral("SELECT COUNT(*) FROM question")).value(0).toInt();
    // Fetches the ids rather than a count, so that a question found twice shows up when the list
    // is compared with the set made from it.
    const QStringList added =
        column(address, QStringLiteral("SELECT q.question_id FROM question q JOIN "
                                       "question_lang l ON l.question_id = q.question_id "
                                       "AND l.lang_id = 2 WHERE l.question_text LIKE 'Neu %'"));
    // One row per link between an added question and an answer: a save of ten questions with four
    // answers each adds 40.
    const QStringList links =
        column(address, QStringLiteral("SELECT COUNT(*) FROM question_answer qa JOIN "
                                       "question_lang l ON l.question_id = qa.question_id "
                                       "AND l.lang_id = 2 WHERE l.question_text LIKE 'Neu %'"));
    // Failed saves are taken off first: 40 saves with 1 failure give 39 * 10 = 390 questions.
    const int expected = (additions - additionFailures.size()) * questionsPerAddition;
    const bool whole = questionsAfter == questionsBefore + expected && added.size() == expected &&
                       QSet<QString>(added.begin(), added.end()).size() == expected &&
                       links.value(0).toInt() == expected * SampleBank::answersPerQuestion;
    // The median is the element at half the size, the upper of the two middle ones for an even
    // count: of 4 sorted times, the third. Without a single start both figures are 0.
    out << QStringLiteral("  %1 quiz starts; median %2 ms, slowest %3 ms\n")
               .arg(starts.size())
               .arg(starts.empty() ? 0 : starts.at(starts.size() / 2), 0, 'f', 1)
               .arg(starts.empty() ? 0 : starts.back(), 0, 'f', 1);
    out << QStringLiteral("  %1 saves of %2 new questions, %3 failed; %4 questions before, %5 after: %6\n")
               .arg(additions)
               .arg(questionsPerAddition)
               .arg(additionFailures.size())
               .arg(questionsBefore)
               .arg(questionsAfter)
               .arg(whole ? QStringLiteral("every added question there once, with its answers")
                          : QStringLiteral("ROWS LOST OR DOUBLED"));
    for (const QString &reason : qAsConst(additionFailures).mid(0, 3))
        out << "  failed: " << reason << '\n';
    // Failed saves make the exit code 1 even when the rows agree with the saves that succeeded.
    return whole && additionFailures.isEmpty() ? 0 : 1;
}
