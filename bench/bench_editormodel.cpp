// The editor's model on a bank of 1,000 categories x 10 questions x 4 answers in 3 languages (with
// "--large" 100,000 questions in 200 categories): open and load, save of the whole bank as new into an
// empty file, and the CSV export, each against the sqlite3 C API doing the same reading or writing in
// the same run; then the peak memory, and that of a save against the loaded bank.
#include "bench/benchclock.h"
#include "bench/editorbank.h"
#include "bench/peakmemory.h"
#include "bench/qtsqlfloor.h"
#include "bench/sqlitefloor.h"
#include "common/core/sqliteconnection.h"
#include "editor/model/bankcsvexport.h"
#include "editor/model/banksaver.h"
#include "editor/model/modell.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Every row of the seven bank tables read once: the floor of a load and of an export.
qint64 readBank(const QString &path)
{
    return readEveryRow(path, {"lang", "category", "category_lang", "question", "question_lang",
                               "question_answer", "answer_lang"});
}

// The same rows read through Qt's SQLite driver, every value as text: what any QtSql reader pays.
qint64 readBankThroughQt(const QSqlDatabase &db)
{
    qint64 characters = 0;
    for (const char *table : {"lang", "category", "category_lang", "question", "question_lang",
                              "question_answer", "answer_lang"}) {
        readTextsThroughQt(db, QStringLiteral("SELECT * FROM ") + QLatin1String(table),
                           [&characters](const QString &value, int, int) { characters += value.size(); });
    }
    return characters;
}

// The rows of one category and everything below it deleted with the C API in one transaction: the
// floor of saving a bank in which that category is marked for deletion.
void deleteCategory(const QString &path, int categoryId)
{
    const QByteArray questions =
        "SELECT question_id FROM question WHERE category_id = " + QByteArray::number(categoryId);
    const QByteArray answers =
        "SELECT answer_id FROM question_answer WHERE question_id IN (" + questions + ")";
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const QByteArray script = "BEGIN IMMEDIATE;"
                              "DELETE FROM answer_lang WHERE answer_id IN (" +
                              answers +
                              ");"
                              "DELETE FROM answer WHERE answer_id IN (" +
                              answers +
                              ");"
                              "DELETE FROM question_answer WHERE question_id IN (" +
                              questions +
                              ");"
                              "DELETE FROM question_lang WHERE question_id IN (" +
                              questions +
                              ");"
                              "DELETE FROM question WHERE category_id = " +
                              QByteArray::number(categoryId) +
                              ";"
                              "DELETE FROM category_lang WHERE category_id = " +
                              QByteArray::number(categoryId) +
                              ";"
                              "DELETE FROM category WHERE category_id = " +
                              QByteArray::number(categoryId) +
                              ";"
                              "COMMIT;";
    sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// In a process of its own: how much memory the loaded bank takes, and how much the save of the whole
// bank as new, with its reload, takes at its peak; both above what the process held before the bank
// was loaded. Prints "loaded peak" in KiB.
int measureSaveMemory(const QString &bankPath, const QString &emptyPath)
{
    Modell model;
    model.openDatabase(emptyPath);
    const long before = statusKiB("VmRSS");
    model.openDatabase(bankPath);
    const long loaded = statusKiB("VmRSS") - before;
    QList<Category> categories = model.getUserDataBase()->categories;
    model.openDatabase(emptyPath);
    model.getUserDataBase()->categories = categories;
    categories.clear();
    markAllNew(model.getUserDataBase()->categories);
    resetPeakMemory();
    if (!model.saveChangesToDataBase())
        return 1;
    QTextStream(stdout) << loaded << ' ' << statusKiB("VmHWM") - before << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() == 4 && app.arguments().at(1) == QLatin1String("--save-memory"))
        return measureSaveMemory(app.arguments().at(2), app.arguments().at(3));
    EditorBank::sizeFrom(app.arguments());
    QTemporaryDir dir;
    QTextStream out(stdout);
    const QString bankPath = dir.filePath(QStringLiteral("bank.sqlite"));
    const QString emptyPath = dir.filePath(QStringLiteral("empty.sqlite"));
    int emptyFiles = 0;
    Modell model;

    // An empty editor-made file for every floor and save run.
    auto newEmptyFile = [&] {
        QFile::remove(emptyPath);
        model.openDatabase(emptyPath);
        model.closeDatabase();
        ++emptyFiles;
    };
    newEmptyFile();
    QFile::copy(emptyPath, bankPath);
    EditorBank::insertBank(bankPath);

    const double saveFloor = bestOfMs(3, newEmptyFile, [&] { EditorBank::insertBank(emptyPath); });
    qint64 checksum = 0;
    const double readFloor = bestOfMs(
        3, [] {}, [&] { checksum += readBank(bankPath); });
    const double loadMs = bestOfMs(
        3, [&] { model.closeDatabase(); }, [&] { model.openDatabase(bankPath); });
    const UserDataBase loaded = *model.getUserDataBase();
    const double qtReadFloor = bestOfMs(
        3, [] {},
        [&] {
            const SqliteConnection::Scoped connection(bankPath);
            checksum += readBankThroughQt(connection.database());
        });

    UserDataBase asNew;
    const double saveMs = bestOfMs(
        3,
        [&] {
            newEmptyFile();
            model.openDatabase(emptyPath);
            asNew = *model.getUserDataBase();
            asNew.categories = loaded.categories;
            markAllNew(asNew.categories);
        },
        [&] {
            WorkProgress progress;
            const SqliteConnection::Scoped connection(emptyPath);
            BankSaver(connection.database()).save(asNew, progress, BankSaver::OnConflict::WriteNothing);
        });
    const double saveAndReloadMs = bestOfMs(
        3,
        [&] {
            newEmptyFile();
            model.openDatabase(emptyPath);
            model.getUserDataBase()->categories = loaded.categories;
            markAllNew(model.getUserDataBase()->categories);
        },
        [&] { model.saveChangesToDataBase(); });

    model.openDatabase(bankPath);
    const QString csvPath = dir.filePath(QStringLiteral("bank.csv"));
    const double exportMs = bestOfMs(
        3, [] {}, [&] { model.exportDataBaseAsCSV(csvPath); });

    out << "editor model, " << EditorBank::description()
        << " (best of 3, floors = sqlite3 C API in the same run)\n";
    out << ratioLine(QStringLiteral("open + load"), loadMs, readFloor);
    out << ratioLine(QStringLiteral("open + load against reading every row through QtSql"), loadMs,
                     qtReadFloor);
    out << ratioLine(QStringLiteral("save as new (writes)"), saveMs, saveFloor);
    out << ratioLine(QStringLiteral("save as new + reload"), saveAndReloadMs, saveFloor + readFloor);
    out << ratioLine(QStringLiteral("CSV export"), exportMs, readFloor);
    newEmptyFile();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--save-memory"), bankPath, emptyPath});
    child.waitForFinished(-1);
    const QStringList memory = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
    out << QStringLiteral(
               "  save as new + reload, peak memory above the empty model: %1 MiB, the loaded bank "
               "%2 MiB, ratio %3\n")
               .arg(memory.value(1).toDouble() / 1024, 0, 'f', 1)
               .arg(memory.value(0).toDouble() / 1024, 0, 'f', 1)
               .arg(memory.value(1).toDouble() / memory.value(0).toDouble(), 0, 'f', 2);
    out << QStringLiteral("  peak memory: %1 MiB (bank file %2 MiB, CSV %3 MiB)\n")
               .arg(peakMemoryKiB() / 1024.0, 0, 'f', 1)
               .arg(QFileInfo(bankPath).size() / 1048576.0, 0, 'f', 1)
               .arg(QFileInfo(csvPath).size() / 1048576.0, 0, 'f', 1);

    // A category marked for deletion, saved with the reload, against the floor deleting another one and
    // reading the bank; each round takes the first category left.
    int nextCategory = 1;
    const PairedTimes deleteOne = bestOfPaired(
        3, [] {},
        [&] {
            deleteCategory(bankPath, nextCategory++);
            checksum += readBank(bankPath);
        },
        [&] {
            model.openDatabase(bankPath);
            model.getUserDataBase()->categories.first().state = Deleted;
            ++nextCategory;
        },
        [&] { model.saveChangesToDataBase(); });
    out << ratioLine(
        QStringLiteral("delete a category of %1 questions + reload").arg(EditorBank::questionsPerCategory),
        deleteOne.second, deleteOne.first);
    out << "  (floor read " << checksum << " bytes; " << emptyFiles << " empty files made)\n";
    return 0;
}
