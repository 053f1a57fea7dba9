// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/csvfile.h"
#include "common/core/csvpieces.h"
#include "common/core/csvtable.h"
#include "common/core/preparedstatements.h"
#include "common/core/rowreader.h"
#include "common/core/rowwriter.h"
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

// Checks the database and CSV helpers against real SQLite files and hand-written byte arrays,
// comparing different routes to the same result: text decoded whole or byte by byte, a table
// parsed at once or in pieces, rows read and written over two paths. Qt Test runs initTestCase()
// once, then init() before each test function and each data row. The tests on the main database
// share the connection named "setup", which initTestCase() must have registered first. The sqlLog
// category is handed to the helpers that report failed statements, and the tests match those
// messages.
Q_LOGGING_CATEGORY(sqlLog, "test.sql")

class TestCommon : public QObject
{
    Q_OBJECT

private:
    // Holds every file the tests write: the main database, the CSV samples and one reader database
    // per encoding. It is removed together with the test object.
    QTemporaryDir dir;

    QString databasePath() const { return dir.filePath(QStringLiteral("bank.sqlite")); }

    // Gives -1 when the query yields no row, so a failed query cannot pass for the empty table
    // that transactionGuard() expects.
    static int count(const QSqlDatabase &db)
    {
        QSqlQuery query(QStringLiteral("SELECT count(*) FROM t"), db);
        return query.next() ? query.value(0).toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        // The connection stays registered under its name after this handle goes out of scope,
        // which is how later tests fetch it with QSqlDatabase::database().
        QSqlDatabase db = SqliteConnection::open(QStringLiteral("setup"), databasePath());
        QVERIFY(db.isOpen());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (x integer)")));
    }

    // Empties t so that tests can compare absolute counts. Other tables are untouched: a test that
    // creates one in this database must drop it, or be the only one to use its name.
    void init()
    {
        QSqlQuery(QSqlDatabase::database(QStringLiteral("setup"))).exec(QStringLiteral("DELETE FROM t"));
    }

    // The other program holds the write lock for a moment: the write waits instead of failing.
    void writeWaitsForOtherProgramsLock()
    {
        // A raw SQLite handle stands for the other program, since it shares nothing with the Qt
        // connection but the file.
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(databasePath().toUtf8().constData(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, and the result is checked before the
        // thread starts, so the lock is surely held when the main thread tries to write.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        std::thread holder([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });

        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("setup"));
        QSqlQuery insert(db);
        // Blocks for about 400 ms until the holder commits. The result is kept rather than
        // verified here, because QVERIFY returns on failure, and destroying a std::thread that was
        // not joined ends the whole process.
        const bool written = insert.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
        holder.join();
        // Closed only after the join, as the thread uses this handle for its COMMIT.
        sqlite3_close(other);
        QVERIFY2(written, qPrintable(insert.lastError().text()));
        // Both rows must be there: 1 from the other program and 2 from the insert that waited.
        QCOMPARE(count(db), 2);
    }

    void transactionGuard()
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("setup"));
        {
            // The inner scope ends the guard's life without a commit, and the count after it sees
            // what the destructor did.
            TransactionGuard transaction(db, sqlLog());
            QVERIFY(transaction.isActive());
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        }
        QCOMPARE(count(db), 0); // left without commit: rolled back

        TransactionGuard transaction(db, sqlLog());
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        // After a commit the guard is inactive, so its destructor at the end of the test has
        // nothing left to roll back.
        QVERIFY(transaction.commit());
        QVERIFY(!transaction.isActive());
        QCOMPARE(count(db), 1);
    }

    // A maintainer finds every failed statement, with its SQL and SQLite's message, in the log.
    void failedStatementsAreLogged()
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("setup"));
        PreparedStatements statements(db, sqlLog());
        // An expected message must be announced before the call that logs it. QTest also fails the
        // test if the message never comes, so this line is the actual check of the logging.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^failed: SELECT x FROM missing -- no such table: missing")));
        QSqlQuery &unprepared = statements.exec(QStringLiteral("SELECT x FROM missing"));
        QVERIFY(!unprepared.isActive());
        QVERIFY(unprepared.lastError().text().contains(QStringLiteral("no such table")));

        // Prepared fine, failing only when it runs.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^failed: SELECT abs\\(\\?\\) -- integer overflow")));
        // The smallest 64-bit integer is -9223372036854775808, and its absolute value is one more
        // than the largest, so SQLite can prepare the statement but reports an overflow on running
        // it.
        QVERIFY(!statements.exec(QStringLiteral("SELECT abs(?)"), {std::numeric_limits<qint64>::min()})
                     .isActive());

        // Prepared again once the table exists: a failed preparation is not kept.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE missing (x integer)")));
        QVERIFY(statements.exec(QStringLiteral("SELECT x FROM missing")).isActive());
        // SQLite refuses to drop a table while a statement on the same connection is still reading
        // it, so the statements are finished before the DROP.
        statements.finishAll();
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE missing")));
        statements.release();
    }

    void textDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // 0 means undamaged; otherwise it is the line, counted from 1, that holds the first broken
        // bytes. Damaged rows expect an empty text, so nothing decoded may be handed out along
        // with the damage.
        QTest::addColumn<int>("damagedLine");
        // Mixes letters that Latin-1 has (ü, õ) with characters it lacks (š, ž, „, “, €), so a
        // decoder that confuses Latin-1 with Windows-1252 gives a different text.
        const QString estonian = QStringLiteral("Müller;Õun;šokk žürii „Tere“ 5 €");
        QTest::newRow("UTF-8 without mark") << estonian.toUtf8() << estonian << 0;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + estonian.toUtf8() << estonian << 0;
        QTest::newRow("UTF-16LE with the mark written twice")
            << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QString(2, QChar(0xFEFF)) + estonian)
            << estonian << 0;
        QTest::newRow("UTF-16LE with mark")
            << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QChar(0xFEFF) + estonian) << estonian << 0;
        QTest::newRow("UTF-32BE with mark")
            << QTextCodec::codecForName("UTF-32BE")->fromUnicode(QChar(0xFEFF) + estonian) << estonian << 0;
        // In Windows-1252 the bytes 0x80 to 0x9F include printable characters, such as 0x9A for š
        // and 0x80 for €, where Latin-1 has control codes.
        QTest::newRow("Windows-1252, not Latin-1")
            << QByteArray("M\xFCller;\xD5un;\x9Aokk \x9E\xFCrii \x84Tere\x93 5 \x80") << estonian << 0;
        QTest::newRow("UTF-8 damaged on line 2")
            << QByteArray("L\xC3\xA4nder\r\nL\xC3nder\r\n") << QString() << 2;
        // The literal is split because a hex escape takes every hex digit after it: "\xBFa" would
        // be read as one escape.
        QTest::newRow("marked UTF-8 with a stray byte") << QByteArray("\xEF\xBB\xBF"
                                                                      "a\nb\nc\xFC")
                                                        << QString() << 3;
        QTest::newRow("damaged on line 3 of CR-only lines")
            << QByteArray("\xC3\xA4\r\xC3\xA4\rL\xC3nder\r") << QString() << 3;
        // Decoded by a lenient decoder, these would be stored as bytes no UTF-8 reader takes back.
        const QByteArray valid = QByteArray("L\xC3\xA4nder\n");
        QTest::newRow("surrogate") << valid + "\xED\xA0\x80\n" << QString() << 2;
        // E0 80 AF spends three bytes on U+002F, which UTF-8 writes as the single byte 2F.
        QTest::newRow("overlong slash") << valid + "\xE0\x80\xAF\n" << QString() << 2;
        // F0 8F BF BF would be U+FFFF, which fits in three bytes.
        QTest::newRow("overlong four bytes") << valid + "\xF0\x8F\xBF\xBF\n" << QString() << 2;
        // F4 90 80 80 would be U+110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF") << valid + "\xF4\x90\x80\x80\n" << QString() << 2;
        // The accepted side of those limits: F4 8F BF BF is U+10FFFF, in UTF-16 the pair DBFF
        // DFFF, and ED 9F BF is U+D7FF, just below the surrogates.
        QTest::newRow("highest code point and last before surrogates")
            << valid + "\xF4\x8F\xBF\xBF\xED\x9F\xBF"
            << QString::fromUtf8(valid) + QChar(0xDBFF) + QChar(0xDFFF) + QChar(0xD7FF) << 0;
    }

    void textDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, damagedLine);
        const TextDecoding::Utf8Text decoded = TextDecoding::toUtf8(bytes);
        QCOMPARE(decoded.damagedLine, damagedLine);
        QCOMPARE(QString::fromUtf8(decoded.utf8), text);
        // A byte at a time, as a file read in pieces cuts its characters anywhere.
        TextDecoding::EncodingScan scan;
        for (const char byte : bytes)
            scan.feed(&byte, 1);
        const TextDecoding::EncodingScan::Verdict verdict = scan.finish();
        QCOMPARE(verdict.damagedLine, damagedLine);
        if (damagedLine == 0) {
            // Reading in pieces takes two passes: the decoder is built from the verdict, so all
            // bytes must have gone through the scan before the first one is decoded.
            TextDecoding::Decoder decoder(verdict);
            QByteArray utf8;
            for (const char byte : bytes)
                utf8 += decoder.decode(&byte, 1);
            QCOMPARE(QString::fromUtf8(utf8), text);
        }
    }

    // Records as spreadsheets write them; "|" stands between fields, "/" between records, and a
    // quoted field is shown in brackets.
    void csvTable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("lines");
        // The separator at the end of the first line opens a fourth, empty field, and the last
        // record counts although no line break follows it.
        QTest::newRow("unquoted, empty fields kept") << QByteArray("a;;b;\r\nc") << "a||b|/c"
                                                     << "1 2";
        // CR LF, LF and CR each end one record, and a line break at the very end adds no empty
        // record after it.
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\r\n") << "a/b/c/d"
                                         << "1 2 3 4";
        QTest::newRow("empty lines are records") << QByteArray("a\n\nb") << "a//b"
                                                 << "1 2 3";
        QTest::newRow("quoted: separator, quote, line breaks")
            << QByteArray("\"x;y\";\"sa\"\"g\"\"\";\"1\r\n2\n3\"\r\nz") << "[x;y]|[sa\"g\"]|[1\r\n2\n3]/z"
            << "1 4";
        QTest::newRow("quoted empty field") << QByteArray("\"\";a") << "[]|a"
                                            << "1";
        // The closing quote is followed by text instead of a separator or line end, so the field
        // is taken as unquoted and keeps both quote characters.
        QTest::newRow("a text that merely starts with a quote")
            << QByteArray("\"Faust\" oder Goethe;b") << "\"Faust\" oder Goethe|b"
            << "1";
        QTest::newRow("quote inside an unquoted field") << QByteArray("5\" disk;b") << "5\" disk|b"
                                                        << "1";
        // U+FEFF is dropped as a mark only at the start of the data; within a later field it is
        // text and must survive. The literal is split so that "b" is not read as part of the hex
        // escape.
        QTest::newRow("a field that starts with U+FEFF")
            << QByteArray("a;\xEF\xBB\xBF\xEF\xBB\xBF"
                          "b")
            << QString("a|") + QChar(0xFEFF) + QChar(0xFEFF) + "b"
            << "1";
        // The mark has to be gone before the field is looked at, or the quote would not be its
        // first character.
        QTest::newRow("marked UTF-8") << QByteArray("\xEF\xBB\xBF\"L\xC3\xA4nder\"") << "[Länder]"
                                      << "1";
    }

    // The records of a table as the rows above show them, and the lines they start on.
    static void show(const CsvTable &table, QStringList &shown, QStringList &starts)
    {
        // Qt Test runs only slots without parameters, so this helper and readInPieces() are not
        // taken for tests themselves.
        for (int record = 0; record < table.recordCount(); ++record) {
            const CsvRecord read = table.record(record);
            QStringList fields;
            int present = 0;
            for (int index = 0; index < read.fields.size(); ++index) {
                const QString &text = read.fields.at(index);
                fields << (read.quoted.at(index) ? QLatin1Char('[') + text + QLatin1Char(']') : text);
                // A field is present if it has text or was quoted, even when empty: "a||b|" has
                // two present fields, "[]|a" also two.
                present += !text.isEmpty() || read.quoted.at(index) ? 1 : 0;
            }
            QCOMPARE(table.presentFieldCount(record), present);
            shown << fields.join(QLatin1Char('|'));
            starts << QString::number(table.line(record));
        }
    }

    // The same bytes as a file read in pieces of these sizes: each gives the records (or the problem) of
    // the table read whole.
    void readInPieces(const QByteArray &bytes, const QString &records, const QString &lines,
                      const QString &problem)
    {
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closed before reading so that the written bytes have reached the file, which CsvPieces
        // opens by its path.
        file.close();
        // Small pieces cut characters, CR LF pairs and doubled quotes at different places, while 1
        // << 20 bytes is more than any sample here and takes it in one piece.
        for (const int pieceBytes : {1, 2, 3, 7, 1 << 20}) {
            QStringList shown;
            QStringList starts;
            const QString said = CsvPieces::read(
                path,
                [&](const QSharedPointer<const CsvTable> &piece) {
                    show(*piece, shown, starts);
                    return true;
                },
                pieceBytes);
            // With no problem expected this passes for any message, as every string contains the
            // empty one; the check for an empty message below covers that case.
            QVERIFY2(said.contains(problem),
                     qPrintable(QStringLiteral("%1 bytes: %2").arg(pieceBytes).arg(said)));
            if (problem.isEmpty()) {
                QVERIFY2(said.isEmpty(), qPrintable(said));
                QCOMPARE(shown.join(QLatin1Char('/')), records);
                QCOMPARE(starts.join(QLatin1Char(' ')), lines);
            }
        }
    }

    void csvTable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, records);
        QFETCH(QString, lines);
        QString problem;
        // The name passed here is what problem messages begin with, as csvTableRefuses() checks.
        const CsvTable table = CsvTable::parse(bytes, QStringLiteral("t.csv"), problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QStringList shown;
        QStringList starts;
        show(table, shown, starts);
        QCOMPARE(shown.join(QLatin1Char('/')), records);
        QCOMPARE(starts.join(QLatin1Char(' ')), lines);
        readInPieces(bytes, records, lines, QString());
    }

    void csvTableRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("quote left open") << QByteArray("a\r\nb;\"c\r\nd") << "t.csv, line 2: a quoted field";
        QTest::newRow("NUL") << QByteArray("a\nb\n\"c\nd\0e\"", 11) << "t.csv, line 4: the file holds a NUL";
        QTest::newRow("damaged UTF-8") << QByteArray("\xC3\xA4\n\xC3") << "t.csv, line 2: the file is UTF-8";
        // The separator is told from the whole file, and comes before any other problem.
        QTest::newRow("saved with commas") << QByteArray("a,b,c\r\n\"x;y\",z\r\nd,\0e", 19)
                                           << "t.csv, line 1: the fields are separated by \",\"";
    }

    void csvTableRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QString said;
        const CsvTable table = CsvTable::parse(bytes, QStringLiteral("t.csv"), said);
        QVERIFY2(said.startsWith(problem), qPrintable(said));
        // A refused file yields no records at all, not those before the problem.
        QCOMPARE(table.recordCount(), 0);
        readInPieces(bytes, QString(), QString(), problem.mid(int(qstrlen("t.csv"))));
    }

    // What the writer quotes comes back from the reader as it was.
    // Both ways of reading give the same values, from files in either encoding.
    void rowReaderPathsAgree_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("UTF-8") << "UTF-8";
        QTest::newRow("UTF-16") << "UTF-16le";
    }

    void rowReaderPathsAgree()
    {
        QFETCH(QString, encoding);
        const QString path = dir.filePath(QStringLiteral("reader-%1.sqlite").arg(encoding));
        {
            QSqlDatabase db = SqliteConnection::open(QStringLiteral("reader-setup"), path);
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding)));
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE r (id integer, t text)")));
            QVERIFY(
                query.exec(QStringLiteral("INSERT INTO r VALUES (1, 'Größe õun šokk 😀'), (2, ''), (3, NULL), "
                                          "(4294967297, 'ä'), (NULL, 'true')")));
        }
        // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, which is
        // why both live in the block above.
        QSqlDatabase::removeDatabase(QStringLiteral("reader-setup"));
        QSqlDatabase db = SqliteConnection::open(QStringLiteral("reader-%1").arg(encoding), path);
        auto rows = [&db](RowReader::Path path) {
            QStringList read;
            RowReader reader(db, QStringLiteral("SELECT id, t FROM r ORDER BY rowid"), path);
            while (reader.next()) {
                const RowReader::Text text = reader.text(1);
                read << QStringLiteral("%1 %2 %3")
                            .arg(reader.integer(0))
                            .arg(text.isNull() ? QStringLiteral("NULL") : text.toString())
                            .arg(text.size);
            }
            // On failure the error text takes the place of the rows, so the comparison that fails
            // shows the reason.
            return reader.failed() ? QStringList{reader.lastError().text()} : read;
        };
        // The last number is the size in UTF-8 bytes, whatever the file's encoding: the first text
        // has 16 characters but takes 23 bytes. 4294967297 is 2^32 + 1, which would come back as 1
        // if cut to 32 bits. A NULL id reads as 0, and an empty text stays distinct from NULL.
        const QStringList expected = {"1 Größe õun šokk 😀 23", "2  0", "3 NULL 0", "4294967297 ä 2",
                                      "0 true 4"};
        QCOMPARE(rows(RowReader::Path::Fastest), expected);
        QCOMPARE(rows(RowReader::Path::QtSql), expected);

        for (RowReader::Path path : {RowReader::Path::Fastest, RowReader::Path::QtSql}) {
            RowReader broken(db, QStringLiteral("SELECT nothing FROM r"), path);
            // A statement that cannot be prepared looks like an empty result at first; only the
            // error tells the two apart.
            QVERIFY(!broken.next());
            QVERIFY(broken.lastError().text().contains(QLatin1String("nothing")));
        }
    }

    // Both ways of writing store the same values; a QByteArray is a text, an empty one the empty text.
    void rowWriterPathsAgree()
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("setup"));
        QVERIFY(
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE w (id integer primary key, t text, path text)")));
        for (RowWriter::Path path : {RowWriter::Path::Fastest, RowWriter::Path::QtSql}) {
            const QString name =
                path == RowWriter::Path::Fastest ? QStringLiteral("fastest") : QStringLiteral("qtsql");
            RowWriter writer(db, sqlLog(), path);
            const QString insert = QStringLiteral("INSERT INTO w (t, path) VALUES (?, ?)");
            QVERIFY(writer.run(insert, {QByteArrayLiteral("Größe õun"), name}));
            const qint64 first = writer.lastInsertId();
            // A null QByteArray has to arrive as the empty text, whereas the null QVariant further
            // down has to arrive as NULL.
            QVERIFY(writer.run(insert, {QByteArray(), name}));
            QCOMPARE(writer.lastInsertId(), first + 1);
            QVERIFY(writer.run(insert, {QStringLiteral("šokk"), name}));
            QVERIFY(writer.run(insert, {QVariant(), name}));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^failed: INSERT INTO nowhere")));
            QVERIFY(!writer.run(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
            QVERIFY(writer.lastError().text().contains(QLatin1String("no such table")));
            writer.finishAll();
        }
        auto stored = [&db](const QString &path) {
            QSqlQuery query(db);
            // typeof() reveals how a value was stored: a QByteArray bound as a blob would show
            // "blob" here even if its bytes were right. coalesce() makes NULL visible as a word.
            query.exec(
                QStringLiteral("SELECT coalesce(t, 'NULL'), typeof(t) FROM w WHERE path = '%1' ORDER BY id")
                    .arg(path));
            QStringList rows;
            while (query.next())
                rows << query.value(0).toString() + QLatin1Char('/') + query.value(1).toString();
            return rows;
        };
        const QStringList expected = {"Größe õun/text", "/text", "šokk/text", "NULL/null"};
        QCOMPARE(stored(QStringLiteral("fastest")), expected);
        QCOMPARE(stored(QStringLiteral("qtsql")), expected);
    }

    void csvFieldRoundTrip()
    {
        // The text with U+FEFF comes first, where its bytes would open the file and be dropped as
        // a mark unless the written field puts something before them.
        const QStringList texts = {QChar(0xFEFF) + QStringLiteral("plain"), QStringLiteral(""),
                                   QStringLiteral("a;b"), QStringLiteral("\"quoted\" \"\""),
                                   QStringLiteral("two\r\nlines\rand\n")};
        QCOMPARE(CsvFile::field(QStringLiteral("plain")), QStringLiteral("plain"));
        QCOMPARE(CsvFile::field(QString()), QString());
        QStringList written;
        QByteArray writtenAsUtf8;
        for (int i = 0; i < texts.size(); ++i) {
            written << CsvFile::field(texts.at(i), true);
            if (i > 0)
                writtenAsUtf8 += ';';
            CsvFile::appendField(writtenAsUtf8, texts.at(i).toUtf8(), true);
        }
        // Both writers must agree, and neither adds separators itself: the loop and join() supply
        // them.
        QCOMPARE(QString::fromUtf8(writtenAsUtf8), written.join(QLatin1Char(';')));
        QString problem;
        const CsvTable table =
            CsvTable::parse((written.join(QLatin1Char(';')) + QStringLiteral("\r\n")).toUtf8(), "t", problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The line breaks inside the last text must not split the record, and the final CR LF must
        // not add a second one.
        QCOMPARE(table.recordCount(), 1);
        QCOMPARE(table.record(0).fields, texts);
    }
};

// Supplies a main() with a QCoreApplication, which Qt's SQL drivers need, but without a GUI. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
