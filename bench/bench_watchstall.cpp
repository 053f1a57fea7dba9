// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the editor's window goes without handling its events while the server of its bank answers,
// refuses connections, and goes silent as a lost network does; beside it, in the same window, a look at
// the server made on the window's own thread each second (as the editor once watched its bank).
// Needs the server of scripts/with-postgres.
#include "bench/heartbeat.h"
#include "bench/silentproxy.h"
#include "bench/support/benchserver.h"
#include "common/core/bankconnection.h"
#include "common/core/sqldialect.h"
#include "editor/model/modell.h"
#include "editor/ui/controller.h"
#include "editor/ui/mainform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

bool runAll(const QString &address, const QStringList &statements)
{
    const BankConnection::Scoped admin(BankAddress::fromText(address), QStringLiteral("admin"));
    QSqlQuery query(admin.database());
    for (const QString &statement : statements) {
        if (!query.exec(statement))
            return false;
    }
    return true;
}

// The longest gap of the window's event loop over that many seconds.
double worstGap(int seconds)
{
    Heartbeat heartbeat;
    heartbeat.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return heartbeat.stop();
}

struct Phases
{
    std::vector<double> answering, refusing, silent;
};

QString summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return QStringLiteral("median %1 ms (%2 to %3)")
        .arg(values[values.size() / 2], 0, 'f', 1)
        .arg(values.front(), 0, 'f', 1)
        .arg(values.back(), 0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString admin = BenchServer::adminAddress();
    if (admin.isEmpty()) {
        out << "run it through scripts/with-postgres\n";
        return BenchServer::missingExitCode;
    }
    if (!runAll(admin, {QStringLiteral("DROP DATABASE IF EXISTS watch_stall WITH (FORCE)"),
                        QStringLiteral("CREATE DATABASE watch_stall")})) {
        out << "the bench database cannot be made\n";
        return 1;
    }
    const auto refuse = [&admin](bool refused) {
        runAll(admin,
               {QStringLiteral("ALTER DATABASE watch_stall ALLOW_CONNECTIONS %1")
                    .arg(refused ? QStringLiteral("false") : QStringLiteral("true")),
                QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                               "'watch_stall' AND pid <> pg_backend_pid()")});
    };
    SilentProxy proxy(QUrl(admin).port());
    QUrl bankUrl(admin);
    bankUrl.setPort(proxy.port());
    bankUrl.setPath(QStringLiteral("/watch_stall"));
    const QString bank = bankUrl.toString();

    // The bank made and checked first, so that the window does not stop at a message.
    {
        Modell check;
        QString failure;
        QObject::connect(&check, &Modell::openFailed,
                         [&failure](const QString &message) { failure = message; });
        check.openDatabase(bank);
        if (!check.isOpen()) {
            out << "the bank cannot be opened through the relay: " << failure << '\n';
            return 1;
        }
    }
    Controller controller;
    controller.mainWindow()->show();
    controller.openDatabaseAt(bank);
    auto *unreachable = controller.mainWindow()->findChild<QLabel *>(QStringLiteral("unreachable"));

    // A look at the server on the window's thread each second, as the editor once did.
    QTimer lookHere;
    QObject::connect(&lookHere, &QTimer::timeout, [&bank] {
        const BankConnection::Scoped connection(BankAddress::fromText(bank), QStringLiteral("look-here"));
        if (connection.database().isOpen())
            QSqlQuery(SqlDialect::of(connection.database()).changeCounter(), connection.database()).next();
    });

    Phases watch, onWindowThread;
    int silenceSaid = 0;
    // "--small": one round, to check the benchmark itself.
    const int rounds = app.arguments().contains(QStringLiteral("--small")) ? 1 : 3;
    for (int round = 0; round < 2 * rounds; ++round) {
        const bool here = round % 2 == 1;
        Phases &phases = here ? onWindowThread : watch;
        if (here)
            lookHere.start(1000);
        phases.answering.push_back(worstGap(4));
        refuse(true);
        phases.refusing.push_back(worstGap(4));
        refuse(false);
        proxy.setSilent(true);
        // Past the connect timeout, so that a look made during the silence ends within it.
        phases.silent.push_back(worstGap(14));
        if (!here && !unreachable->isHidden())
            ++silenceSaid;
        proxy.setSilent(false);
        lookHere.stop();
        worstGap(3); // every connection made anew
    }

    out << "editor window on a server bank, longest stall of the window's event loop, " << rounds
        << " rounds each, alternated\n";
    out << "  the watch beside the window: answering " << summary(watch.answering) << ", refusing "
        << summary(watch.refusing) << ", silent " << summary(watch.silent) << '\n';
    out << "  a look on the window's thread each second: answering " << summary(onWindowThread.answering)
        << ", refusing " << summary(onWindowThread.refusing) << ", silent " << summary(onWindowThread.silent)
        << '\n';
    out << "  the silence said in the status bar in " << silenceSaid << " of " << rounds << " rounds\n";
    controller.closeDatabase();
    return 0;
}
