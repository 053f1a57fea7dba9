// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"
#include "common/core/bankcopy.h"
#include "common/core/banktables.h"
#include "editor/csv/examplefiles.h"
#include "editor/model/modell.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizresources.h"
#include "tests/support/testserver.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A column's kind as the programs store it: SQLite keeps any declared text type (varchar(250), a server's
// text) as text, and a file's BOOLEAN holds the texts 'true' and 'false' as a server's text does.
QString kindOf(QString declared)
{
    declared = declared.toLower();
    if (declared == QLatin1String("integer") || declared == QLatin1String("bigint"))
        return QStringLiteral("integer");
    if (declared.startsWith(QLatin1String("varchar")) || declared == QLatin1String("text") ||
        declared == QLatin1String("boolean"))
        return QStringLiteral("text");
    return QStringLiteral("?") + declared;
}

QStringList column(QSqlQuery &query, const QString &statement, int field = 0)
{
    QStringList values;
    if (!query.exec(statement)) {
        qWarning() << statement << query.lastError().text();
        return {QStringLiteral("failed: ") + statement};
    }
    while (query.next())
        values << query.value(field).toString();
    return values;
}

// One line per table, by name: each column as "name kind", "not null" where declared so, and the primary
// key; then the indexes made by name, and the triggers.
QStringList describeFile(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    QStringList lines;
    for (const QString &table : column(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                             "'table' AND name <> 'sqlite_sequence' ORDER "
                                                             "BY name"))) {
        QStringList columns;
        QMap<int, QString> key; // by place in the key
        QSqlQuery info(db);
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.next()) {
            columns << info.value(1).toString() + QLatin1Char(' ') + kindOf(info.value(2).toString()) +
                           (info.value(3).toBool() ? QStringLiteral(" not null") : QString());
            if (info.value(5).toInt() > 0)
                key.insert(info.value(5).toInt(), info.value(1).toString());
        }
        lines << QStringLiteral("%1 (%2) key (%3)")
                     .arg(table, columns.join(QStringLiteral(", ")),
                          QStringList(key.values()).join(QStringLiteral(", ")));
    }
    for (const QString &index :
         column(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT "
                                      "NULL ORDER BY name")))
        lines << QStringLiteral("index ") + index;
    for (const QString &trigger :
         column(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name")))
        lines << QStringLiteral("trigger ") + trigger;
    return lines;
}

QStringList describeServer(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    QStringList lines;
    for (const QString &table :
         column(query, QStringLiteral("SELECT table_name FROM information_schema.tables "
                                      "WHERE table_schema = current_schema() ORDER "
                                      "BY table_name"))) {
        QStringList columns;
        QSqlQuery info(db);
        info.exec(QStringLiteral("SELECT column_name, data_type, is_nullable FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = '%1' ORDER BY "
                                 "ordinal_position")
                      .arg(table));
        while (info.next()) {
            columns << info.value(0).toString() + QLatin1Char(' ') + kindOf(info.value(1).toString()) +
                           (info.value(2).toString() == QLatin1String("NO") ? QStringLiteral(" not null")
                                                                            : QString());
        }
        const QStringList key = column(
            query, QStringLiteral("SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = "
                                  "i.indrelid AND a.attnum = ANY(i.indkey) WHERE i.indrelid = '%1'::regclass "
                                  "AND i.indisprimary ORDER BY array_position(i.indkey::int2[], a.attnum)")
                       .arg(table));
        lines << QStringLiteral("%1 (%2) key (%3)")
                     .arg(table, columns.join(QStringLiteral(", ")), key.join(QStringLiteral(", ")));
    }
    for (const QString &index :
         column(query, QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
                                      "AND indexname NOT LIKE '%_pkey' ORDER BY indexname")))
        lines << QStringLiteral("index ") + index;
    for (const QString &trigger : column(
             query, QStringLiteral("SELECT tgname || ' on ' || tgrelid::regclass FROM pg_trigger WHERE NOT "
                                   "tgisinternal ORDER BY 1")))
        lines << QStringLiteral("trigger ") + trigger;
    return lines;
}

QStringList describe(const BankAddress &address)
{
    const BankConnection::Scoped bank(address, QStringLiteral("schema"));
    if (!bank.database().isOpen())
        return {QStringLiteral("cannot be opened: ") + bank.database().lastError().text()};
    return address.isServer() ? describeServer(bank.database()) : describeFile(bank.database());
}

// The schema of the bank the quiz provides on its first start, which the editor's SQL example also writes.
const QStringList quizTemplate{
    QStringLiteral("answer (answer_id integer not null) key (answer_id)"),
    QStringLiteral("answer_lang (answer_id integer not null, lang_id integer not null, answer_text text not "
                   "null, explanation_text text) key (answer_id, lang_id)"),
    QStringLiteral("category (category_id integer not null) key (category_id)"),
    QStringLiteral("category_lang (category_id integer not null, lang_id integer not null, category_text "
                   "text not null) key (category_id, lang_id)"),
    QStringLiteral("lang (lang_id integer not null, country_code text) key (lang_id)"),
    QStringLiteral("question (question_id integer not null, category_id integer not null) key (question_id)"),
    QStringLiteral("question_answer (answer_id integer not null, question_id integer not null, is_True text "
                   "not null) key (question_id, answer_id)"),
    QStringLiteral(
        "question_lang (question_id integer not null, lang_id integer not null, question_text text "
        "not null) key (question_id, lang_id)"),
    QStringLiteral("quiz_settings (question_number integer not null, time_per_question integer not null) key "
                   "()"),
    QStringLiteral("quiz_settings_current_category_id (current_category_id integer not null) key ()"),
    QStringLiteral("settings (current_country_code text not null, current_lang_id integer not null) key ()"),
};

// The schema of a bank the editor or a copy makes in a file: no keys over the texts, so that a bank
// holding two texts of one element in one language can be copied, and every text not null.
const QStringList editorFile{
    QStringLiteral("answer (answer_id integer not null) key (answer_id)"),
    QStringLiteral("answer_lang (answer_id integer not null, lang_id integer not null, answer_text text not "
                   "null, explanation_text text not null) key ()"),
    QStringLiteral("category (category_id integer) key (category_id)"),
    QStringLiteral("category_lang (category_id integer not null, lang_id integer not null, category_text "
                   "text not null) key ()"),
    QStringLiteral("lang (lang_id integer, country_code text not null) key (lang_id)"),
    QStringLiteral("question (question_id integer, category_id integer not null) key (question_id)"),
    QStringLiteral("question_answer (question_id integer not null, answer_id integer not null, is_True text "
                   "not null) key ()"),
    QStringLiteral(
        "question_lang (question_id integer not null, lang_id integer not null, question_text text "
        "not null) key ()"),
    QStringLiteral("quiz_settings (question_number integer not null, time_per_question integer not null) key "
                   "()"),
    QStringLiteral("quiz_settings_current_category_id (current_category_id integer not null) key ()"),
    QStringLiteral("settings (current_country_code text not null, current_lang_id integer not null) key ()"),
};

// A server bank: the editor's file schema, with the indexes its reads go by and the change counter
// moved by every statement on a question table.
QStringList serverBank()
{
    QStringList lines{
        QStringLiteral("answer (answer_id integer not null) key (answer_id)"),
        QStringLiteral(
            "answer_lang (answer_id integer not null, lang_id integer not null, answer_text text not "
            "null, explanation_text text not null) key ()"),
        QStringLiteral("bank_change (version integer not null) key ()"),
        QStringLiteral("category (category_id integer not null) key (category_id)"),
        QStringLiteral("category_lang (category_id integer not null, lang_id integer not null, category_text "
                       "text not null) key ()"),
        QStringLiteral("lang (lang_id integer not null, country_code text not null) key (lang_id)"),
        QStringLiteral(
            "question (question_id integer not null, category_id integer not null) key (question_id)"),
        // A server folds the unquoted name is_True, as every statement naming it.
        QStringLiteral("question_answer (question_id integer not null, answer_id integer not null, is_true "
                       "text not null) key ()"),
        QStringLiteral("question_lang (question_id integer not null, lang_id integer not null, question_text "
                       "text not null) key ()"),
        QStringLiteral("quiz_settings (question_number integer not null, time_per_question integer not null) "
                       "key ()"),
        QStringLiteral("quiz_settings_current_category_id (current_category_id integer not null) key ()"),
        // The results' tables, which a server gets with the bank: a learners' role may not make tables.
        QStringLiteral("response (response_id integer not null, question_id integer not null, question_print "
                       "?character varying not null, answered_at ?character varying not null, outcome "
                       "?character varying not null, seconds integer not null, lang_id integer not null, "
                       "learner_id ?character varying not null, learner text not null) key (response_id)"),
        QStringLiteral("response_answer (response_id integer not null, answer_id integer not null, is_true "
                       "?character varying not null) key (response_id, answer_id)"),
        QStringLiteral("response_commit (commits integer not null) key ()"),
        QStringLiteral(
            "response_pick (question_id integer not null, lang_id integer not null, question_print "
            "?character varying not null, answer_id integer not null, times integer not null) key "
            "(question_id, lang_id, question_print, answer_id)"),
        QStringLiteral("response_total (question_id integer not null, lang_id integer not null, "
                       "question_print ?character varying not null, asked integer not null, answered_right "
                       "integer not null, seconds integer not null, time_ups integer not null) key "
                       "(question_id, lang_id, question_print)"),
        QStringLiteral("settings (current_country_code text not null, current_lang_id integer not null) key "
                       "()"),
        QStringLiteral("index answer_lang_answer"),
        QStringLiteral("index category_lang_category"),
        QStringLiteral("index question_answer_answer"),
        QStringLiteral("index question_answer_question"),
        QStringLiteral("index question_category"),
        QStringLiteral("index question_lang_question"),
        QStringLiteral("index response_learner"),
        QStringLiteral("index response_learner_name"),
        QStringLiteral("index response_question"),
    };
    for (const char *table : {"answer", "answer_lang", "category", "category_lang", "lang", "question",
                              "question_answer", "question_lang"})
        lines << QStringLiteral("trigger bank_change_count on ") + QLatin1String(table);
    return lines;
}

// The statements of the editor's SQL example, which an empty line parts.
QStringList exampleStatements(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n\r\n"));
}

// Makes a bank one way and returns its address, or leaves why it failed.
using MakeBank = std::function<QString(QString &failure)>;

} // namespace

Q_DECLARE_METATYPE(MakeBank)

// Every way a bank comes about makes the tables the programs' statements name. A change to one way's
// schema fails here until the others, or the expectation with its reason, follow.
class TestBankSchema : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    void checkTablesNamedAlike(const QStringList &description)
    {
        for (const BankTableShape &table : bankTables()) {
            const QString prefix = table.name + QStringLiteral(" (");
            const auto found = std::find_if(description.begin(), description.end(),
                                            [&](const QString &line) { return line.startsWith(prefix); });
            QVERIFY2(found != description.end(), qPrintable(table.name));
            QStringList columns;
            for (const QString &each :
                 found->mid(prefix.size()).section(QLatin1Char(')'), 0, 0).split(QStringLiteral(", ")))
                columns << each.section(QLatin1Char(' '), 0, 0).toLower();
            QStringList expected =
                QStringList(table.columns)
                    .replaceInStrings(QStringLiteral("is_True"), QStringLiteral("is_true"));
            columns.sort();
            expected.sort();
            QCOMPARE(columns, expected);
        }
    }

private slots:
    void initTestCase()
    {
        initQuizResources();
        QVERIFY(dir.isValid());
    }

    void everyWayMakesItsSchema_data()
    {
        QTest::addColumn<MakeBank>("make");
        QTest::addColumn<QStringList>("schema");
        // The quiz's bank, as it makes it on its first start; the copies start from it.
        const auto quizBank = [this](QString &failure) {
            QDir::setCurrent(dir.path());
            QFile::remove(QuizBankAddress::fileName);
            failure = provisionDatabaseFile();
            return path(QuizBankAddress::fileName);
        };
        const auto newFile = [this](const QString &name) {
            QFile::remove(path(name));
            return path(name);
        };
        const auto editorOpens = [](const QString &address, QString &failure) {
            Modell model;
            model.openDatabase(address);
            if (!model.isOpen())
                failure = QStringLiteral("the editor did not open ") + address;
            return address;
        };
        const auto copy = [quizBank](const QString &to, QString &failure) {
            const QString from = quizBank(failure);
            QString summary;
            if (failure.isEmpty())
                failure = BankCopy::copy(BankAddress::file(from), BankAddress::fromText(to), summary);
            return to;
        };
        QTest::newRow("the quiz's first start") << MakeBank(quizBank) << quizTemplate;
        QTest::newRow("the editor's SQL example") << MakeBank([this, newFile](QString &failure) {
            const QString file = newFile(QStringLiteral("example.sqlite"));
            failure = ExampleFiles::write(ExampleFiles::Example::Sql, path(QStringLiteral("example")));
            const BankConnection::Scoped bank(file);
            QSqlQuery query(bank.database());
            for (const QString &statement : exampleStatements(path(QStringLiteral("example.sql")))) {
                if (!query.exec(statement))
                    failure += statement + query.lastError().text();
            }
            return file;
        }) << quizTemplate;
        QTest::newRow("the editor's new file") << MakeBank([newFile, editorOpens](QString &failure) {
            return editorOpens(newFile(QStringLiteral("new.sqlite")), failure);
        }) << editorFile;
        QTest::newRow("a copy to a file") << MakeBank([newFile, copy](QString &failure) {
            return copy(newFile(QStringLiteral("copy.sqlite")), failure);
        }) << editorFile;
        QTest::newRow("a copy to a server") << MakeBank([copy](QString &failure) {
            return copy(TestServer::freshDatabase(QStringLiteral("schema_copy")), failure);
        }) << serverBank();
        QTest::newRow("the editor's new bank on a server") << MakeBank([editorOpens](QString &failure) {
            return editorOpens(TestServer::freshDatabase(QStringLiteral("schema_editor")), failure);
        }) << serverBank();
    }

    void everyWayMakesItsSchema()
    {
        QFETCH(MakeBank, make);
        QFETCH(QStringList, schema);
        if (QString(QTest::currentDataTag()).contains(QLatin1String("server")))
            REQUIRE_TEST_SERVER();
        QString failure;
        const QString address = make(failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QStringList description = describe(BankAddress::fromText(address));
        QCOMPARE(description, schema);
        checkTablesNamedAlike(description);
    }
};

QTEST_GUILESS_MAIN(TestBankSchema)
#include "tst_bankschema.moc"
