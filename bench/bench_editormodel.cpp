// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's model on the sample bank (10,000 questions; "--large" 100,000; "--huge" 1,000,000),
// each figure paired with a floor of the sqlite3 C API doing the same work in the same run, the sides
// alternated round by round:
// - open + load against reading the same rows and keeping their texts; both sides' texts are counted
//   and compared;
// - the save of the whole bank as new into an empty file against inserting the same rows in one
//   transaction; the files' rows are compared;
// - deleting a category of questions with everything below it, and reading the bank back.
#include "bench/support/bankrows.h"
#include "bench/support/figures.h"
#include "bench/support/samplebank.h"
#include "bench/support/textlists.h"
#include "common/core/bankconnection.h"
#include "editor/model/banksaver.h"
#include "editor/model/modell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

// How many texts a bank holds and their bytes as UTF-8: what both sides of a load must agree on.
struct TextCount
{
    qint64 texts = 0;
    qint64 bytes = 0;
    bool operator==(const TextCount &other) const { return texts == other.texts && bytes == other.bytes; }
};

// The floor of a load: every row of the bank's tables read with the C API, each text kept.
TextCount readAndKeep(const QString &path, std::vector<std::string> &kept)
{
    kept.clear();
    TextCount count;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const char *sql : {"SELECT lang_id, country_code FROM lang", "SELECT category_id FROM category",
                            "SELECT question_id, category_id FROM question",
                            "SELECT question_id, answer_id, is_True FROM question_answer",
                            "SELECT category_id, lang_id, category_text FROM category_lang",
                            "SELECT question_id, lang_id, question_text FROM question_lang",
                            "SELECT answer_id, lang_id, answer_text, explanation_text FROM answer_lang"}) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        const bool texts = std::string(sql).find("_text") != std::string::npos;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 2; texts && column < sqlite3_column_count(statement); ++column) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
                const int size = sqlite3_column_bytes(statement, column);
                kept.emplace_back(text ? text : "", size_t(size));
                ++count.texts;
                count.bytes += size;
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return count;
}

TextCount countTexts(const UserDataBase &bank)
{
    TextCount count;
    forEachTextList(bank, [&count](const LanguageTexts &texts) {
        for (int i = 0; i < texts.size(); ++i) {
            ++count.texts;
            count.bytes += texts.text(i).toUtf8().size();
        }
    });
    return count;
}

// The rows of one category and everything below it deleted with the C API in one transaction.
void deleteCategory(const QString &path, int categoryId)
{
    const QByteArray id = QByteArray::number(categoryId);
    const QByteArray questions = "SELECT question_id FROM question WHERE category_id = " + id;
    const QByteArray answers =
        "SELECT answer_id FROM question_answer WHERE question_id IN (" + questions + ")";
    const QByteArray script = "BEGIN IMMEDIATE;DELETE FROM answer_lang WHERE answer_id IN (" + answers +
                              ");DELETE FROM answer WHERE answer_id IN (" + answers +
                              ");DELETE FROM question_answer WHERE question_id IN (" + questions +
                              ");DELETE FROM question_lang WHERE question_id IN (" + questions +
                              ");DELETE FROM question WHERE category_id = " + id +
                              ";DELETE FROM category_lang WHERE category_id = " + id +
                              ";DELETE FROM category WHERE category_id = " + id + ";COMMIT;";
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

template <class Action> double timed(Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const SampleBank::Size size = SampleBank::sizeFrom(app.arguments());
    const int rounds = size.questions() > 200000 ? 3 : 5;
    QTemporaryDir dir;
    QTextStream out(stdout);
    auto path = [&dir](const char *name) { return dir.filePath(QLatin1String(name)); };
    Modell model;

    // An empty editor-made file, copied for every save and floor.
    model.openDatabase(path("empty.sqlite"));
    model.closeDatabase();
    auto emptyFile = [&](const QString &target) {
        QFile::remove(target);
        QFile::copy(path("empty.sqlite"), target);
    };
    emptyFile(path("bank.sqlite"));
    QString failure;
    if (!SampleBank::insertBank(path("bank.sqlite"), size, failure)) {
        out << failure << '\n';
        return 1;
    }

    // The floor's texts are made before its clock, as the program's are loaded before its save.
    const SampleBank::MadeTexts madeTexts(size);
    Series load, loadFloor, save, saveFloor, remove, removeFloor;
    std::vector<std::string> kept;
    TextCount floorTexts, modelTexts;
    UserDataBase asNew;
    for (int round = 0; round < rounds; ++round) {
        loadFloor.add(timed([&] { floorTexts = readAndKeep(path("bank.sqlite"), kept); }));
        kept = {};
        model.closeDatabase();
        load.add(timed([&] { model.openDatabase(path("bank.sqlite")); }));
        modelTexts = countTexts(*model.getUserDataBase());

        emptyFile(path("floor-save.sqlite"));
        saveFloor.add(timed([&] { SampleBank::insertBank(path("floor-save.sqlite"), madeTexts, failure); }));
        emptyFile(path("save.sqlite"));
        {
            const BankConnection::Scoped connection(path("save.sqlite"), QStringLiteral("save"));
            asNew.languages = model.getUserDataBase()->languages;
            asNew.categories = model.getUserDataBase()->categories;
            markAllNew(asNew.categories);
            WorkProgress progress;
            save.add(timed([&] {
                BankSaver(connection.database()).save(asNew, progress, BankConflicts::Choice::WriteNothing);
            }));
            asNew = UserDataBase();
        }
    }
    // Each round deletes the first category left, on the floor's copy and on the model's.
    QFile::copy(path("bank.sqlite"), path("floor-delete.sqlite"));
    for (int round = 0; round < std::min(rounds, size.categories); ++round) {
        removeFloor.add(timed([&] {
            deleteCategory(path("floor-delete.sqlite"), round + 1);
            std::vector<std::string> reread;
            readAndKeep(path("floor-delete.sqlite"), reread);
        }));
        model.getUserDataBase()->categories.first().state = Deleted;
        remove.add(timed([&] { model.saveChangesToDataBase(); }));
    }

    bool allEqual = modelTexts == floorTexts;
    const auto said = [&allEqual](const Sameness &sameness) {
        allEqual = allEqual && sameness.equal;
        return sameness.said;
    };
    out << "editor model, " << size.describe() << " (median (lowest-highest) of " << rounds
        << " rounds, sides alternated; floor = the sqlite3 C API)\n";
    out << medianLine(QStringLiteral("open + load, against reading the rows and keeping their texts"), load,
                      loadFloor);
    out << "    texts read: "
        << (modelTexts == floorTexts ? QStringLiteral("equal: yes (%L1 texts, %L2 bytes)")
                                           .arg(modelTexts.texts)
                                           .arg(modelTexts.bytes)
                                     : QStringLiteral("EQUAL: NO (%L1 texts, %L2 bytes against %L3, %L4)")
                                           .arg(modelTexts.texts)
                                           .arg(modelTexts.bytes)
                                           .arg(floorTexts.texts)
                                           .arg(floorTexts.bytes))
        << '\n';
    out << medianLine(QStringLiteral("save of the whole bank as new, against inserting the same rows"), save,
                      saveFloor);
    out << "    banks written: "
        << said(compareRows(BankRows::of(path("save.sqlite")), BankRows::of(path("floor-save.sqlite"))))
        << '\n';
    out << medianLine(
        QStringLiteral("delete a category of %L1 questions + read back").arg(size.questionsPerCategory),
        remove, removeFloor);
    out << "    banks left: "
        << said(compareRows(BankRows::of(path("bank.sqlite")), BankRows::of(path("floor-delete.sqlite"))))
        << '\n';
    return allEqual ? 0 : 1;
}
