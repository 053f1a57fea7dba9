// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankconnection.h"
#include "common/core/bankcopy.h"
#include "editor/model/modell.h"
#include "tests/editor/bankdump.h"
#include "tests/editor/samplebank.h"
#include "tests/support/testserver.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The editor's model on a bank that a PostgreSQL server holds: the same edits saved as to a file, the
// conflict check between two machines, and another machine's write noticed.
class TestEditorServer : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString file;
    QString server;

    // The same edits of every kind, made to a bank and saved: texts, a mark, a new category with a
    // question and answers, a new language.
    static void editAndSave(Modell &model)
    {
        UserDataBase &bank = *model.getUserDataBase();
        bank.categories[0].texts.setText(2, QStringLiteral("Loomad ja linnud"));
        bank.categories[0].state = Changed;
        bank.categories[1].questions[0].state = Deleted;
        bank.categories << newCategory(1, QStringLiteral("Weltall"));
        languageType finnish(-1, QStringLiteral("FI"));
        finnish.state = New;
        bank.languages << finnish;
        QVERIFY(model.saveChangesToDataBase());
    }

private slots:
    void init()
    {
        REQUIRE_TEST_SERVER();
        file = dir.filePath(QStringLiteral("bank.sqlite"));
        QFile::remove(file);
        {
            Modell model;
            model.openDatabase(file);
            model.getUserDataBase()->categories << newCategory(2, QStringLiteral("Tiere"))
                                                << newCategory(2, QStringLiteral("Pflanzen"));
            QVERIFY(model.saveChangesToDataBase());
        }
        server = TestServer::freshDatabase(QStringLiteral("editor_server"));
        QString summary;
        QCOMPARE(BankCopy::copy(BankAddress::file(file), BankAddress::fromText(server), summary), QString());
    }

    void sameEditsLeaveTheSameBank()
    {
        QStringList saved;
        for (const QString &bank : {file, server}) {
            Modell model;
            model.openDatabase(bank);
            QVERIFY(model.isOpen());
            editAndSave(model);
            saved << dumpBank(*model.getUserDataBase()).join(QLatin1Char('\n'));
        }
        QCOMPARE(saved.at(1), saved.at(0));
        QVERIFY(saved.at(0).contains(QStringLiteral("Loomad ja linnud")));
    }

    void emptyServerDatabaseBecomesANewBank()
    {
        const QString empty = TestServer::freshDatabase(QStringLiteral("editor_empty"));
        Modell model;
        model.openDatabase(empty);
        QVERIFY(model.isOpen());
        QCOMPARE(model.getUserDataBase()->languages.size(), 3);
        model.getUserDataBase()->categories << newCategory(1, QStringLiteral("Erste"));
        QVERIFY(model.saveChangesToDataBase());
        QCOMPARE(model.getUserDataBase()->categories.first().questions.first().answers.size(), 4);
    }

    // Two teachers on two machines: the second save meets what the first changed.
    void conflictsAreFoundAcrossMachines()
    {
        Modell first;
        Modell second;
        second.watchForChanges();
        first.openDatabase(server);
        second.openDatabase(server);
        QVERIFY(!second.changedElsewhereNow());
        first.getUserDataBase()->categories[0].questions[0].state = Deleted;
        QVERIFY(first.saveChangesToDataBase());
        QVERIFY(second.changedElsewhereNow());

        Question &question = second.getUserDataBase()->categories[0].questions[0];
        question.texts.setText(0, QStringLiteral("Meanwhile edited"));
        question.state = Changed;
        QVERIFY(!second.saveChangesToDataBase());
        QCOMPARE(second.conflicts().size(), 1);
        const BankConnection::Scoped check(BankAddress::fromText(server));
        QSqlQuery edited(
            QStringLiteral("SELECT COUNT(*) FROM question_lang WHERE question_text = 'Meanwhile edited'"),
            check.database());
        QVERIFY(edited.next());
        QCOMPARE(edited.value(0).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEditorServer)
#include "tst_editorserver.moc"
