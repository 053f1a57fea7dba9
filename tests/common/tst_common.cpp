#include "common/core/preparedstatements.h"
#include "common/core/sqliteconnection.h"
#include "common/core/textdecoding.h"
#include "common/core/transactionguard.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <thread>

Q_LOGGING_CATEGORY(sqlLog, "test.sql")

class TestCommon : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString databasePath() const { return dir.filePath(QStringLiteral("bank.sqlite")); }

    static int count(const QSqlDatabase &db)
    {
        QSqlQuery query(QStringLiteral("SELECT count(*) FROM t"), db);
        return query.next() ? query.value(0).toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        QSqlDatabase db = SqliteConnection::open(QStringLiteral("setup"), databasePath());
        QVERIFY(db.isOpen());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (x integer)")));
    }

    void init()
    {
        QSqlQuery(QSqlDatabase::database(QStringLiteral("setup"))).exec(QStringLiteral("DELETE FROM t"));
    }

    // The other program holds the write lock for a moment: the write waits instead of failing.
    void writeWaitsForOtherProgramsLock()
    {
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(databasePath().toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        std::thread holder([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });

        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("setup"));
        QSqlQuery insert(db);
        const bool written = insert.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
        holder.join();
        sqlite3_close(other);
        QVERIFY2(written, qPrintable(insert.lastError().text()));
        QCOMPARE(count(db), 2);
    }

    void transactionGuard()
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("setup"));
        {
            TransactionGuard transaction(db, sqlLog());
            QVERIFY(transaction.isActive());
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        }
        QCOMPARE(count(db), 0); // left without commit: rolled back

        TransactionGuard transaction(db, sqlLog());
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        QVERIFY(transaction.commit());
        QVERIFY(!transaction.isActive());
        QCOMPARE(count(db), 1);
    }

    // A maintainer finds every failed statement, with its SQL and SQLite's message, in the log.
    void failedStatementsAreLogged()
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("setup"));
        PreparedStatements statements(db, sqlLog());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^failed: SELECT x FROM missing -- no such table: missing")));
        QSqlQuery &unprepared = statements.exec(QStringLiteral("SELECT x FROM missing"));
        QVERIFY(!unprepared.isActive());
        QVERIFY(unprepared.lastError().text().contains(QStringLiteral("no such table")));

        // Prepared fine, failing only when it runs.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^failed: SELECT abs\\(\\?\\) -- integer overflow")));
        QVERIFY(!statements.exec(QStringLiteral("SELECT abs(?)"), {std::numeric_limits<qint64>::min()})
                     .isActive());

        // Prepared again once the table exists: a failed preparation is not kept.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE missing (x integer)")));
        QVERIFY(statements.exec(QStringLiteral("SELECT x FROM missing")).isActive());
        statements.finishAll();
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE missing")));
        statements.release();
    }

    void decodeLocalText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString mueller = QStringLiteral("Müller;Õun");
        QTest::newRow("UTF-8 without mark") << mueller.toUtf8() << mueller;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + mueller.toUtf8() << mueller;
        QTest::newRow("UTF-16LE with mark")
            << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QChar(0xFEFF) + mueller) << mueller;
        QTest::newRow("UTF-32BE with mark")
            << QTextCodec::codecForName("UTF-32BE")->fromUnicode(QChar(0xFEFF) + mueller) << mueller;
        QTest::newRow("Windows-1252 from a Windows machine")
            << QByteArray("M\xFCller;\xD5un;\x80") << QStringLiteral("Müller;Õun;€");
    }

    void decodeLocalText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTextCodec *previous = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        const QString decoded = TextDecoding::decodeLocalText(bytes);
        QTextCodec::setCodecForLocale(previous);
        QCOMPARE(decoded, text);
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
