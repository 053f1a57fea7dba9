// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's first start after launch, in the real lumoraquiz: the program is started on a bank of
// 100,000 questions in 200 categories (every one chosen in the stored settings), "Start quiz" opens the
// settings and "Start" begins the quiz, as a user's first clicks. The stall probe preloaded into the
// program reports the longest its window thread went without handling events: up to its first event
// loop (launch), and after each click. Each round starts the program anew on a fresh copy of the bank,
// once with the stored settings and once with a changed number of questions, which must be written.
// Figures: median (lowest-highest) over the rounds. The bank file is in the page cache, as it is when a
// teacher has just copied it; a cold cache adds the disk's reads.
// Usage: bench_quizstart [questions] [rounds]
#include "bench/quizbank.h"
#include "bench/support/figures.h"
#include "bench/support/process.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int categoryCount = 200;

// The stored settings: ten questions, 25 seconds each, every category chosen.
void storeSettings(const QString &path, int questionNumber)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DELETE FROM quiz_settings", nullptr, nullptr, nullptr);
    const QByteArray settings =
        QByteArrayLiteral("INSERT INTO quiz_settings VALUES(") + QByteArray::number(questionNumber) + ",25)";
    sqlite3_exec(db, settings.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DELETE FROM quiz_settings_current_category_id", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO quiz_settings_current_category_id SELECT category_id FROM category",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One start: the probe's figures by action, empty when the program did not report them.
QMap<QString, double> startOnce(const QString &bank, const QString &folder, bool changeSettings)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile::copy(bank, QDir(folder).filePath(QuizBankAddress::fileName));
    const QString probe =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libstallprobe.so"));
    // Turning the time limit off makes settings that must be written; without it the stored ones stand.
    const QString clicks = changeSettings ? QStringLiteral("pbQuizSettings cbTime pbStart")
                                          : QStringLiteral("pbQuizSettings pbStart");
    const ProcessRun run = runProcess(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lumoraquiz")), {}, folder,
        {QStringLiteral("LD_PRELOAD=") + probe, QStringLiteral("STALLPROBE_CLICKS=") + clicks,
         QStringLiteral("QT_QPA_PLATFORM=") + QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")),
         QStringLiteral("XDG_CONFIG_HOME=") + folder + QStringLiteral("/config")});
    QMap<QString, double> figures;
    for (const QString &line : QString::fromLocal8Bit(run.output).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("stallprobe ")))
            continue;
        for (const QString &pair : line.mid(11).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            figures.insert(pair.section(QLatin1Char('='), 0, 0),
                           pair.section(QLatin1Char('='), 1).toDouble());
    }
    if (figures.isEmpty())
        QTextStream(stderr) << "lumoraquiz reported no stalls:\n" << run.output << '\n';
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initQuizResources();
    const int questions = app.arguments().size() > 1 ? app.arguments().at(1).toInt() : 100000;
    const int rounds = app.arguments().size() > 2 ? app.arguments().at(2).toInt() : 7;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    provisionDatabaseFile();
    QuizBank::insertBank(QuizBankAddress::fileName, questions, categoryCount);
    storeSettings(QuizBankAddress::fileName, 10);
    const QString bank = dir.filePath(QuizBankAddress::fileName);

    QMap<QString, Series> kept, changed;
    for (int round = 0; round < rounds; ++round) {
        for (const bool change : {false, true}) {
            const QMap<QString, double> figures =
                startOnce(bank, dir.filePath(QStringLiteral("run")), change);
            if (figures.isEmpty())
                return 1;
            QMap<QString, Series> &series = change ? changed : kept;
            for (auto figure = figures.cbegin(); figure != figures.cend(); ++figure)
                series[figure.key()].add(figure.value());
        }
    }
    QTextStream out(stdout);
    out << "Quiz start on " << questions << " questions, " << rounds
        << " rounds; longest stall of the window thread, median (lowest-highest) ms\n";
    for (const bool change : {false, true}) {
        const QMap<QString, Series> &series = change ? changed : kept;
        out << (change ? "  settings changed:" : "  settings as stored:");
        for (auto figure = series.cbegin(); figure != series.cend(); ++figure)
            out << ' ' << figure.key() << ' ' << figure.value().described(1);
        out << '\n';
    }
    return 0;
}
