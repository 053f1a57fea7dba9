// The editor's three imports on generated files of 10,000 questions (200 categories): the single-language
// file, the multi-language file with 3 blocks and the quiz application's file. For each, parse + merge
// into an empty bank, and the whole batch import (open, parse, merge, save in one transaction, reload),
// each against the floor: the model saving the same merged bank into an empty file, with the reload that
// every save does. Sides alternate round by round, best of 3.
#include "bench/benchclock.h"
#include "editor/cli/batchcommands.h"
#include "editor/csv/bankmerge.h"
#include "editor/csv/csvmanager.h"
#include "editor/model/modell.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// With the remainder by categoryCount, each category gets 10000 / 200 = 50 questions, and
// neighbouring questions fall into different ones: category 7 comes back at 7, 207, 407, so a
// merge keeps meeting categories it already holds.
constexpr int questionCount = 10000;
constexpr int categoryCount = 200;

QByteArray editorBlock(int line, const char *language)
{
    const QByteArray n = QByteArray::number(line);
    return QByteArray(language) + ";Category " + QByteArray::number(line % categoryCount) + ' ' + language +
           ";Question " + n +
           " text of some length;Right answer;Why it is right;Wrong one;Why not;Wrong two;"
           "Why not;Wrong three;Why not;||||||||||||;";
}

// blocks indexes languages, so it may be 3 at most. The blocks of one line carry the same question
// in different languages.
QByteArray editorFile(int blocks)
{
    const char *languages[] = {"DE", "EN", "EE"};
    QByteArray file = "header\r\n";
    for (int line = 0; line < questionCount; ++line) {
        for (int block = 0; block < blocks; ++block)
            file += editorBlock(line, languages[block]);
        file += "\r\n";
    }
    return file;
}

// Six lines for each question: category, question, right answer with its explanations, three wrong
// answers. The category's line is repeated for every question, even when it was named before.
QByteArray quizAppFile()
{
    QByteArray file;
    for (int q = 0; q < questionCount; ++q) {
        const QByteArray c = QByteArray::number(q % categoryCount);
        const QByteArray n = QByteArray::number(q);
        file += "Kategorie " + c + ";Category " + c + ";Kategooria " + c + "\r\n";
        // The escapes are UTF-8 bytes. A hex escape takes in every hex digit after it, so it
        // matters that the letter following is none.
        file += "Frage " + n + ";Question " + n + ";K\xC3\xBCsimus " + n + "\r\n";
        file += "Richtig;Right;\xC3\x95ige;Weil;Because;Sest\r\n";
        for (int w = 1; w <= 3; ++w)
            file += "Falsch;Wrong;Vale\r\n";
    }
    return file + '\n';
}

// The file is closed when the QFile goes out of scope, so the bytes are written out before an
// import opens the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// One measured case. langIds holds a language id for each language in the file, in the file's
// order.
struct Import
{
    const char *name;
    BatchCommands::ImportKind kind;
    QString file;
    QList<qint64> langIds;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream out(stdout);
    const QString emptyBank = dir.filePath(QStringLiteral("empty.sqlite"));
    const QString workBank = dir.filePath(QStringLiteral("work.sqlite"));
    {
        Modell model;
        model.openDatabase(emptyBank);
    }
    // The old copy has to go first, as QFile::copy doesn't overwrite: without the removal, later
    // rounds would work on a bank that is already filled.
    auto freshBank = [&] {
        QFile::remove(workBank);
        QFile::copy(emptyBank, workBank);
    };

    const QList<Import> imports = {{"single-language",
                                    BatchCommands::ImportKind::SingleLanguage,
                                    dir.filePath(QStringLiteral("single.csv")),
                                    {1}},
                                   {"multi-language, 3 blocks",
                                    BatchCommands::ImportKind::MultiLanguage,
                                    dir.filePath(QStringLiteral("multi.csv")),
                                    {1, 2, 3}},
                                   {"quiz application's file",
                                    BatchCommands::ImportKind::QuizApp,
                                    dir.filePath(QStringLiteral("quiz.csv")),
                                    {1, 2, 3}}};
    // The indexes follow the order of the list above, and the block counts match its langIds.
    // Writing here keeps the generating out of the timings.
    writeFile(imports.at(0).file, editorFile(1));
    writeFile(imports.at(1).file, editorFile(3));
    writeFile(imports.at(2).file, quizAppFile());

    out << "editor imports, " << questionCount << " questions in " << categoryCount
        << " categories (best of 3, sides alternated; floor = the model's save of the same bank, with its "
           "reload)\n";
    for (const Import &import : imports) {
        // The lambda is connected without a context object, so it runs directly when the signal is
        // emitted, and the merge is timed along with the parse.
        auto parseAndMerge = [&import](UserDataBase &bank) {
            CSVManager importer;
            QObject::connect(&importer, &CSVManager::gainedNewData,
                             [&bank](const UserDataBase &data) { combineImported(bank, data); });
            if (import.kind == BatchCommands::ImportKind::QuizApp)
                importer.openAlternativeCSVFileAt(import.file, import.langIds);
            else
                importer.openCSVFileAt(import.file, import.langIds);
        };
        // Larger than any real time, so the first round's figure replaces it.
        double parseMs = 1e300;
        double saveMs = 1e300;
        double batchMs = 1e300;
        // The rounds are taken here and bestOfMs is given a count of 1, so that the sides
        // alternate.
        for (int round = 0; round < 3; ++round) {
            {
                Modell model;
                model.openDatabase(emptyBank);
                // A copy of the empty bank, which stays usable after the model closes its file and
                // is what the floor saves.
                UserDataBase merged = *model.getUserDataBase();
                parseMs = std::min(parseMs, bestOfMs(
                                                1, [] {}, [&] { parseAndMerge(merged); }));
                model.closeDatabase();
                saveMs = std::min(saveMs, bestOfMs(
                                              1,
                                              [&] {
                                                  freshBank();
                                                  // Opening loads the file's empty bank into the
                                                  // model, so the merged one can only be put in
                                                  // afterwards.
                                                  model.openDatabase(workBank);
                                                  *model.getUserDataBase() = merged;
                                              },
                                              [&] { model.saveChangesToDataBase(); }));
            }
            QString summary;
            batchMs = std::min(batchMs, bestOfMs(1, freshBank, [&] {
                                   BatchCommands::importFile(import.kind, import.file, import.langIds,
                                                             workBank, summary);
                               }));
        }
        out << "  " << import.name << ":\n";
        // Both ratios share one floor, the best save of this import's merged bank.
        out << ratioLine(QStringLiteral("  parse + merge"), parseMs, saveMs);
        out << ratioLine(QStringLiteral("  whole batch import"), batchMs, saveMs);
    }
    return 0;
}
