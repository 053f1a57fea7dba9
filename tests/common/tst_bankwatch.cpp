// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The watch on a bank that other connections change: which commits count, which do not (the results
// kept), and a bank that cannot be reached, on a file (with and without a write-ahead log) and on a server.
#include "common/core/bankconnection.h"
#include "common/core/bankwatch.h"
#include "common/core/responsetables.h"
#include "common/core/sqldialect.h"
#include "tests/support/scratchdirectory.h"
#include "tests/support/testserver.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

enum class Kind
{
    File,
    WalFile,
    Server
};

bool runAll(const QSqlDatabase &db, const QStringList &statements)
{
    QSqlQuery query(db);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            qWarning() << statement << query.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestBankWatch : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> scratch;

    // A new bank of that kind; its address, or an empty one when it cannot be made.
    static BankAddress newBank(Kind kind, const QString &name)
    {
        const QString text =
            kind == Kind::Server ? TestServer::freshDatabase(name) : name + QStringLiteral(".sqlite");
        const BankAddress address = BankAddress::fromText(text);
        const BankConnection::Scoped connection(address, QStringLiteral("make"));
        QStringList statements = SqlDialect::of(connection.database()).createBank();
        if (kind == Kind::WalFile)
            statements.prepend(QStringLiteral("PRAGMA journal_mode = WAL"));
        return runAll(connection.database(), statements) ? address : BankAddress();
    }

private slots:
    void init() { scratch = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch.reset(); }

    void kinds_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("file") << Kind::File;
        QTest::newRow("file with a write-ahead log") << Kind::WalFile;
        QTest::newRow("server") << Kind::Server;
    }

    void onlyCommittedChangesOfTheBankCount_data() { kinds_data(); }
    void onlyCommittedChangesOfTheBankCount()
    {
        QFETCH(Kind, kind);
        if (kind == Kind::Server)
            REQUIRE_TEST_SERVER();
        const BankAddress address = newBank(kind, QStringLiteral("watched"));
        QVERIFY(address.isValid());
        BankWatch watch(address);
        const quint64 start = watch.settle();
        QCOMPARE(watch.settle(), start);

        const BankConnection::Scoped writer(address, QStringLiteral("writer"));
        const BankConnection::Scoped reader(address, QStringLiteral("reader"));
        const QString beginWrite = SqlDialect::of(writer.database()).beginWrite().first();
        // Rolled back, as the quiz's start-up probe of the right to write is: nothing happened.
        QVERIFY(runAll(writer.database(), {beginWrite, QStringLiteral("INSERT INTO category DEFAULT VALUES"),
                                           QStringLiteral("ROLLBACK")}));
        QCOMPARE(watch.settle(), start);

        // A reader that began before a write sees neither the write nor its count; the watch sees both.
        // Without a write-ahead log a file takes no write while a reader holds it.
        const QString counter = SqlDialect::of(reader.database()).changeCounter();
        QSqlQuery read(reader.database());
        if (kind != Kind::File) {
            QVERIFY(read.exec(SqlDialect::of(reader.database()).beginRead()));
            QVERIFY(read.exec(QStringLiteral("SELECT count(*) FROM category")) && read.next());
            QCOMPARE(read.value(0).toInt(), 0);
        }
        QVERIFY(runAll(writer.database(), {QStringLiteral("INSERT INTO category DEFAULT VALUES")}));
        QCOMPARE(watch.settle(), start + 1);
        if (kind != Kind::File) {
            QVERIFY(read.exec(QStringLiteral("SELECT count(*) FROM category")) && read.next());
            QCOMPARE(read.value(0).toInt(), 0);
            QVERIFY(read.exec(QStringLiteral("COMMIT")));
        }

        if (kind != Kind::Server)
            return;
        // A server counts this bank's question tables only: neither the quiz's settings nor another
        // database of the same server.
        QVERIFY(runAll(writer.database(), {QStringLiteral("UPDATE quiz_settings SET question_number = 7")}));
        const BankAddress other = newBank(kind, QStringLiteral("watched_other"));
        QVERIFY(other.isValid());
        const BankConnection::Scoped elsewhere(other, QStringLiteral("elsewhere"));
        QVERIFY(runAll(elsewhere.database(), {QStringLiteral("INSERT INTO category DEFAULT VALUES")}));
        QCOMPARE(watch.settle(), start + 1);
        // The counter moves with the rows, in the writer's transaction.
        QVERIFY(read.exec(counter) && read.next());
        const qint64 before = read.value(0).toLongLong();
        QVERIFY(runAll(writer.database(), {beginWrite, QStringLiteral("DELETE FROM category"),
                                           QStringLiteral("INSERT INTO category DEFAULT VALUES")}));
        QVERIFY(read.exec(counter) && read.next());
        QCOMPARE(read.value(0).toLongLong(), before);
        QVERIFY(runAll(writer.database(), {QStringLiteral("COMMIT")}));
        QVERIFY(read.exec(counter) && read.next());
        QCOMPARE(read.value(0).toLongLong(), before + 2);
        QCOMPARE(watch.settle(), start + 2);
    }

    // The quiz keeping results changes no question: such commits are not changes of the bank, unless a
    // change of the questions came between the same two looks. A file with a write-ahead log cannot tell.
    void keptResultsChangeNoQuestion_data() { kinds_data(); }
    void keptResultsChangeNoQuestion()
    {
        QFETCH(Kind, kind);
        if (kind == Kind::Server)
            REQUIRE_TEST_SERVER();
        const BankAddress address = newBank(kind, QStringLiteral("results"));
        QVERIFY(address.isValid());
        const BankConnection::Scoped writer(address, QStringLiteral("writer"));
        const SqlDialect dialect = SqlDialect::of(writer.database());
        const QString beginWrite = dialect.beginWrite().first();
        QVERIFY(runAll(writer.database(), QStringList{beginWrite} + ResponseTables::create(dialect) +
                                              QStringList{QStringLiteral("COMMIT")}));
        BankWatch watch(address);
        const quint64 start = watch.settle();
        const QStringList keepResults{beginWrite, QStringLiteral("DELETE FROM response_pick"),
                                      QStringLiteral("INSERT INTO response_pick VALUES (1, 1, 'p', 1, 1)"),
                                      ResponseTables::countResultsOnlyCommit(), QStringLiteral("COMMIT")};
        const QStringList changeQuestions{QStringLiteral("INSERT INTO category DEFAULT VALUES")};
        const quint64 seen = kind == Kind::WalFile ? 1 : 0;
        QVERIFY(runAll(writer.database(), keepResults));
        QVERIFY(runAll(writer.database(), keepResults));
        QCOMPARE(watch.settle(), start + seen);
        QVERIFY(runAll(writer.database(), keepResults));
        QVERIFY(runAll(writer.database(), changeQuestions));
        QVERIFY(runAll(writer.database(), keepResults));
        QCOMPARE(watch.settle(), start + seen + 1);
        QVERIFY(runAll(writer.database(), changeQuestions));
        QCOMPARE(watch.settle(), start + seen + 2);
    }

    // A look that fails is "unknown", said once, and never "changed"; a change made meanwhile is seen
    // once the bank can be reached again.
    void unreachableBankIsSaidNeverChanged_data() { kinds_data(); }
    void unreachableBankIsSaidNeverChanged()
    {
        QFETCH(Kind, kind);
        if (kind == Kind::Server)
            REQUIRE_TEST_SERVER();
        const BankAddress address = newBank(kind, QStringLiteral("unreachable"));
        QVERIFY(address.isValid());
        BankWatch watch(address);
        // Counted on this thread: the watch says it from its own.
        QObject here;
        int changed = 0;
        int reachable = 0;
        QStringList unreachable;
        connect(&watch, &BankWatch::changed, &here, [&changed] { ++changed; });
        connect(&watch, &BankWatch::reachable, &here, [&reachable] { ++reachable; });
        connect(&watch, &BankWatch::unreachable, &here,
                [&unreachable](const QString &reason) { unreachable << reason; });
        const quint64 start = watch.settle();

        const QString away = address.path() + QStringLiteral(".away");
        std::unique_ptr<BankConnection::Scoped> admin;
        if (kind == Kind::Server) {
            admin = std::make_unique<BankConnection::Scoped>(
                BankAddress::fromText(qEnvironmentVariable("LUMORA_TEST_POSTGRES")), QStringLiteral("admin"));
            QVERIFY(runAll(admin->database(),
                           {QStringLiteral("ALTER DATABASE unreachable ALLOW_CONNECTIONS false"),
                            QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                                           "datname = 'unreachable'")}));
        } else {
            QVERIFY(QFile::rename(address.path(), away));
        }
        QCOMPARE(watch.settle(), start);
        QCOMPARE(watch.settle(), start);
        // Said again only when the reason changes, as a server's does from a dropped connection to a
        // refused one.
        QTRY_VERIFY(!unreachable.isEmpty());
        for (const QString &reason : qAsConst(unreachable))
            QVERIFY(!reason.isEmpty());
        const int said = unreachable.size();
        QCOMPARE(changed, 0);

        if (kind == Kind::Server) {
            QVERIFY(runAll(admin->database(),
                           {QStringLiteral("ALTER DATABASE unreachable ALLOW_CONNECTIONS true")}));
            const BankConnection::Scoped writer(address, QStringLiteral("writer"));
            QVERIFY(runAll(writer.database(), {QStringLiteral("INSERT INTO category DEFAULT VALUES")}));
        } else {
            QVERIFY(QFile::rename(away, address.path()));
        }
        // A file's new connection cannot tell what it missed, and counts a change; a server's counter can.
        QCOMPARE(watch.settle(), start + 1);
        QTRY_COMPARE(reachable, 1);
        QTRY_COMPARE(changed, 1);
        QCOMPARE(unreachable.size(), said);
    }
};

QTEST_GUILESS_MAIN(TestBankWatch)
#include "tst_bankwatch.moc"
