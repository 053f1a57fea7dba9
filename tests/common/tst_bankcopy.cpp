// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"
#include "common/core/bankcopy.h"
#include "common/core/banktables.h"
#include "common/core/sqldialect.h"
#include "tests/support/testserver.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small bank with German and Estonian letters, a text longer than the columns declare, a right and a
// wrong answer, and ids with gaps.
void writeBank(const QString &path)
{
    QFile::remove(path);
    const BankConnection::Scoped bank(BankAddress::file(path));
    QSqlQuery query(bank.database());
    QStringList statements = SqlDialect(SqlDialect::Engine::SQLite).createBank();
    statements << QStringLiteral("INSERT INTO category (category_id) VALUES (4)")
               << QStringLiteral(
                      "INSERT INTO category_lang VALUES (4, 1, 'Tiere und Vögel'), (4, 3, 'Loomad')")
               << QStringLiteral("INSERT INTO question (question_id, category_id) VALUES (7, 4), (9, 4)")
               << QStringLiteral("INSERT INTO question_lang VALUES (7, 1, 'Wer frisst Äpfel?'), "
                                 "(7, 3, 'Kes sööb õunu?'), (9, 1, '%1')")
                      .arg(QString(300, QChar(0x00DF)))
               << QStringLiteral("INSERT INTO answer (answer_id) VALUES (11), (12)")
               << QStringLiteral("INSERT INTO question_answer VALUES (7, 11, 'true'), (7, 12, 'false')")
               << QStringLiteral("INSERT INTO answer_lang VALUES (11, 3, 'Hobune', 'Hobune sööb õunu.'), "
                                 "(12, 1, 'Fisch', '')")
               << QStringLiteral("INSERT INTO quiz_settings VALUES (10, 30)")
               << QStringLiteral("INSERT INTO quiz_settings_current_category_id VALUES (4)");
    for (const QString &statement : statements)
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
}

// Every row of every table with SQLite's own quoting, which tells a text from a number.
QStringList dumpFile(const QString &path)
{
    const BankConnection::Scoped bank(BankAddress::file(path));
    QStringList rows;
    for (const BankTableShape &table : bankTables()) {
        QStringList quoted;
        for (const QString &column : table.columns)
            quoted << QStringLiteral("quote(%1)").arg(column);
        QSqlQuery query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(quoted.join(QStringLiteral(" || '|' || ")), table.name, table.order),
                        bank.database());
        while (query.next())
            rows << table.name + QLatin1Char(' ') + query.value(0).toString();
    }
    return rows;
}

} // namespace

class TestBankCopy : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // server user@host:port/db, a file's path, or the error's start
        QTest::newRow("file") << "bank.sqlite"
                              << "file bank.sqlite";
        QTest::newRow("server") << "postgresql://teacher@school.example:6543/bank"
                                << "server teacher@school.example:6543/bank";
        QTest::newRow("default port, no user") << "postgres://10.0.0.5/fragen"
                                               << "server @10.0.0.5:5432/fragen";
        QTest::newRow("password") << "postgresql://teacher:secret@school/bank"
                                  << "error A server address carries no password";
        QTest::newRow("no database") << "postgresql://school/"
                                     << "error postgresql://school/ is not a server address";
        QTest::newRow("options") << "postgresql://school/bank?sslmode=disable"
                                 << "error postgresql://school/bank is a server address with parameters";
    }

    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        const BankAddress address = BankAddress::fromText(text);
        const QString said = !address.isValid()   ? QStringLiteral("error ") + address.error()
                             : address.isServer() ? QStringLiteral("server %1@%2:%3/%4")
                                                        .arg(address.user(), address.host())
                                                        .arg(address.port())
                                                        .arg(address.databaseName())
                                                  : QStringLiteral("file ") + address.path();
        QVERIFY2(said.startsWith(read), qPrintable(said));
        QVERIFY(!said.contains(QLatin1String("secret")));
    }

    void copyThereAndBackIsIdentical_data()
    {
        QTest::addColumn<bool>("throughServer");
        QTest::newRow("file to file") << false;
        QTest::newRow("file to server to file") << true;
    }

    void copyThereAndBackIsIdentical()
    {
        QFETCH(bool, throughServer);
        if (throughServer)
            REQUIRE_TEST_SERVER();
        writeBank(path(QStringLiteral("from.sqlite")));
        const QString between = throughServer ? TestServer::freshDatabase(QStringLiteral("copy_between"))
                                              : path(QStringLiteral("between.sqlite"));
        QVERIFY(!between.isEmpty());
        QString summary;
        QCOMPARE(BankCopy::copy(BankAddress::fromText(path(QStringLiteral("from.sqlite"))),
                                BankAddress::fromText(between), summary),
                 QString());
        QVERIFY2(summary.startsWith(QStringLiteral("Copied 2 question(s) from")), qPrintable(summary));
        const QString back =
            path(throughServer ? QStringLiteral("back.sqlite") : QStringLiteral("back2.sqlite"));
        QCOMPARE(BankCopy::copy(BankAddress::fromText(between), BankAddress::fromText(back), summary),
                 QString());
        QCOMPARE(dumpFile(back), dumpFile(path(QStringLiteral("from.sqlite"))));

        // New rows take ids past the copied ones.
        const BankConnection::Scoped copy(BankAddress::fromText(between));
        QSqlQuery add(copy.database());
        QVERIFY2(add.exec(QStringLiteral("INSERT INTO question (category_id) VALUES (4)")),
                 qPrintable(add.lastError().text()));
        QVERIFY(add.exec(QStringLiteral("SELECT MAX(question_id) FROM question")) && add.next());
        QCOMPARE(add.value(0).toInt(), 10);
    }

    void failedCopiesChangeNothing()
    {
        writeBank(path(QStringLiteral("full.sqlite")));
        writeBank(path(QStringLiteral("other.sqlite")));
        const QStringList before = dumpFile(path(QStringLiteral("other.sqlite")));
        QString summary;
        QCOMPARE(BankCopy::copy(BankAddress::file(path(QStringLiteral("full.sqlite"))),
                                BankAddress::file(path(QStringLiteral("other.sqlite"))), summary),
                 QStringLiteral("Nothing was copied: %1 holds 2 question(s) already.")
                     .arg(path(QStringLiteral("other.sqlite"))));
        QCOMPARE(dumpFile(path(QStringLiteral("other.sqlite"))), before);

        // A file that is no bank, and a target that cannot be written, leave no file behind.
        QFile notABank(path(QStringLiteral("notes.sqlite")));
        QVERIFY(notABank.open(QIODevice::WriteOnly));
        notABank.close();
        QVERIFY(!BankCopy::copy(BankAddress::file(notABank.fileName()),
                                BankAddress::file(path(QStringLiteral("new.sqlite"))), summary)
                     .isEmpty());
        QVERIFY(!BankCopy::copy(BankAddress::file(path(QStringLiteral("full.sqlite"))),
                                BankAddress::file(path(QStringLiteral("missing/new.sqlite"))), summary)
                     .isEmpty());
        QVERIFY(!QFile::exists(path(QStringLiteral("new.sqlite"))));
        QCOMPARE(summary, QString());
    }
};

QTEST_GUILESS_MAIN(TestBankCopy)
#include "tst_bankcopy.moc"
