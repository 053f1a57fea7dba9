// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cli/batchcommands.h"

#include "editor/print/testlayout.h"

#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"
#include "common/core/bankcopy.h"
#include "common/core/sqliteconnection.h"
#include "editor/csv/bankmerge.h"
#include "editor/csv/csvmanager.h"
#include "editor/csv/examplefiles.h"
#include "editor/model/bankcheck.h"
#include "editor/model/bankcsvexport.h"
#include "editor/model/bankstatistics.h"
#include "editor/model/modell.h"
#include "editor/model/storedrowcheck.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace BatchCommands {

namespace {

// Runs the editor's jobs from plain arguments: imports, exports, checks, statistics, printed
// tests, example files and bank copies. An empty return text means success, any other text is the
// reason for failure, and the summary goes out by reference. Jobs that need the bank in memory
// open a Modell, whose signals fill local strings through lambdas; those strings are read right
// after the call that emits. An import runs from importFile through importInto to one of two
// readers, then merges into the model's own bank and saves it.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why the bank to read is not there: a file that is none; a server's address is tried when opened.
QString missingBank(const QString &database)
{
    // Opening a file that does not exist creates it, so commands that only read ask here first;
    // otherwise a mistyped path would leave an empty new bank behind.
    if (BankAddress::fromText(database).isServer() || QFileInfo(database).isFile())
        return QString();
    return QStringLiteral("%1 is not a file.").arg(native(database));
}

// Opens the bank the command reads; returns why it cannot be read.
QString openToRead(Modell &model, const QString &database)
{
    // The check has to come before openDatabase, which would make the missing file.
    if (const QString missing = missingBank(database); !missing.isEmpty())
        return missing;
    // Stays empty unless openFailed is emitted while openDatabase runs, so an empty return means
    // the model is ready to read.
    QString failure;
    QObject::connect(&model, &Modell::openFailed, [&failure](const QString &message) { failure = message; });
    model.openDatabase(database);
    return failure;
}

// What a summary adds for the questions a format could not carry, a line each.
QString leftOutNote(const QStringList &leftOut)
{
    // The entries "a" and "b" give "; left out 2:" and then a and b, each on an indented line. The
    // first line break comes from the literal, the later ones from join. The count is filled in
    // before the entries are added, so a percent sign in an entry is left alone.
    if (leftOut.isEmpty())
        return QString();
    return QStringLiteral("; left out %1:\n  ").arg(leftOut.size()) + leftOut.join(QStringLiteral("\n  "));
}

// Sums the questions of each category; an empty list gives 0. The exports subtract the number of
// entries left out from this total.
int questionCount(const QList<Category> &categories)
{
    int count = 0;
    for (const Category &category : categories)
        count += category.questions.size();
    return count;
}

// The file's questions as new categories, read by the CSV importer; failure says why there are none.
QList<Category> readCsv(ImportKind kind, const QString &file, const QList<qint64> &langIds, QString &failure,
                        int &imported, int &paddedLines)
{
    // Tells a file that was read but held nothing from one that never delivered data: only the
    // second, when no message came either, becomes "cannot be read".
    bool received = false;
    QList<Category> categories;
    // Local on purpose: the importer ends with this function, and with it its share of the
    // categories, before importInto merges them.
    CSVManager importer;
    QObject::connect(&importer, &CSVManager::convertionError,
                     [&failure](const QString &message) { failure = message; });
    // This text does not name the file, so the prefix step below puts the path in front of it.
    QObject::connect(&importer, &CSVManager::tooFewLanguages, [&failure](int given) {
        failure = QStringLiteral("the quiz application's file needs 3 language ids, %1 given.").arg(given);
    });
    QObject::connect(&importer, &CSVManager::gainedNewData, [&](const UserDataBase &data) {
        received = true;
        categories = data.categories;
    });
    QObject::connect(&importer, &CSVManager::imported, [&](const QString &, int questions, int padded) {
        imported = questions;
        paddedLines = padded;
    });
    // The single-language layout uses just the first id, with 1 for an empty list: {4, 7} reads
    // into language 4. The last branch is for QuizApp, since importInto sends the learning
    // platforms' kinds to readPlatformFile.
    if (kind == ImportKind::SingleLanguage)
        importer.openCSVFileAt(file, langIds.value(0, 1));
    else if (kind == ImportKind::MultiLanguage)
        importer.openCSVFileAt(file, langIds);
    else
        importer.openAlternativeCSVFileAt(file, langIds);
    // Problems of the file's lines name it already.
    if (!failure.isEmpty() && !failure.startsWith(native(file)))
        failure = QStringLiteral("%1: %2").arg(native(file), failure);
    else if (failure.isEmpty() && !received)
        failure = QStringLiteral("%1 cannot be read.").arg(native(file));
    // Categories received before a problem was reported are dropped, so a half-read file is not
    // merged.
    return failure.isEmpty() ? categories : QList<Category>();
}

// The learning platform's format an import reads; none for the CSV layouts.
std::optional<PlatformFormat> platformFormatOf(ImportKind kind)
{
    // Each kind is listed and there is no default, so a compiler that warns about unhandled
    // enumerators points here when a kind is added. A kind without a format falls through to
    // nullopt, which importInto takes as the sign to use readCsv.
    switch (kind) {
    case ImportKind::SingleLanguage:
    case ImportKind::MultiLanguage:
    case ImportKind::QuizApp:
        break;
    case ImportKind::Aiken:
        return PlatformFormat::Aiken;
    case ImportKind::Gift:
        return PlatformFormat::Gift;
    case ImportKind::MoodleXml:
        return PlatformFormat::MoodleXml;
    }
    return std::nullopt;
}

// The file's questions as new categories, read as a learning platform writes them; texts without a
// language of their own go into receiving.
QList<Category> readPlatformFile(PlatformFormat format, const QString &file,
                                 const QList<languageType> &languages, const languageType &receiving,
                                 QString &failure, int &imported, QStringList &leftOut)
{
    ImportedQuestions parsed = PlatformFormats::importFile(format, file, languages, receiving);
    // The caller judges success by this text and not by the list, which may be empty without a
    // failure.
    failure = parsed.problem;
    // Counted before the categories are moved out below; afterwards the list could no longer be
    // relied on to hold them.
    imported = questionCount(parsed.categories);
    leftOut = parsed.leftOut;
    // A member of a local object is not moved by a plain return, hence the explicit move.
    return std::move(parsed.categories);
}

// The import into an open model; returns why it failed.
QString importInto(Modell &model, ImportKind kind, const QString &file, const QList<qint64> &langIds,
                   int &imported, int &paddedLines, QStringList &leftOut)
{
    // A reference to the model's own data: merging into it is what gives the save below something
    // to write.
    UserDataBase &bank = *model.getUserDataBase();
    // All ids are checked before the file is read. indexOf finds the first place of an id, so a
    // later place means a repeat: in {3, 5, 3} the id at index 2 is found at 0 and refused. An
    // unknown id is reported as unknown even if it is also repeated.
    for (int i = 0; i < langIds.size(); ++i) {
        const qint64 id = langIds.at(i);
        const bool known = std::any_of(bank.languages.begin(), bank.languages.end(),
                                       [id](const languageType &language) { return language.id == id; });
        if (!known)
            return QStringLiteral("the database has no language with the id %1.").arg(id);
        // As in the import windows: the texts of two columns would go into one language.
        if (langIds.indexOf(id) != i)
            return QStringLiteral("the language id %1 is given twice; each needs a language of its own.")
                .arg(id);
    }
    QString failure;
    QList<Category> importedCategories;
    // These formats use one receiving language, the first id given. That id passed the loop above,
    // so the end of the list is reached only when no id was given and the bank has no languages:
    // begin() then equals end(), and the check below catches it before the iterator is
    // dereferenced.
    if (const std::optional<PlatformFormat> format = platformFormatOf(kind)) {
        // Without --langs: the bank's first language.
        const auto receiving =
            langIds.isEmpty()
                ? bank.languages.begin()
                : std::find_if(bank.languages.begin(), bank.languages.end(),
                               [&langIds](const languageType &each) { return each.id == langIds.first(); });
        if (receiving == bank.languages.end())
            return QStringLiteral("the database has no language to take the texts.");
        importedCategories =
            readPlatformFile(*format, file, bank.languages, *receiving, failure, imported, leftOut);
    } else {
        importedCategories = readCsv(kind, file, langIds, failure, imported, paddedLines);
    }
    // Leaves before the merge, so the bank in memory is still as it was opened.
    if (!failure.isEmpty())
        return failure;
    // Combined once the importer is gone: its copy of the categories would make them shared.
    combineImported(bank, std::move(importedCategories));
    // A save can fail in two ways. A message from saveFailed is returned as it is; a false result
    // without a message is taken as a conflict with another program's changes, and the text is
    // then built from the model's conflicts, one per line.
    QString saveFailure;
    QObject::connect(&model, &Modell::saveFailed,
                     [&saveFailure](const QString &message) { saveFailure = message; });
    // The command ends with the save: nothing reads the bank again.
    if (!model.saveChangesToDataBase(BankConflicts::Choice::WriteNothing, Modell::AfterSave::Close) &&
        saveFailure.isEmpty()) {
        QStringList lines = {QStringLiteral("nothing was saved: another program changed what these edits "
                                            "apply to since the file was read:")};
        for (const BankConflict &conflict : model.conflicts())
            lines << QStringLiteral("  ") + conflict.describe();
        saveFailure = lines.join(QLatin1Char('\n'));
    }
    // Still empty when the save went through, which importFile reads as success.
    return saveFailure;
}

} // namespace

// Checks the file first, so that a wrong path does not create a database, then opens, imports and
// saves, and removes a database it created if any of that failed.
QString importFile(ImportKind kind, const QString &file, const QList<qint64> &langIds,
                   const QString &database, QString &summary)
{
    if (!QFileInfo(file).isFile())
        return QStringLiteral("%1 is not a file.").arg(native(file));
    // Must be asked before openDatabase, which creates a missing file. A server counts as
    // existing, so the removal below applies to files alone.
    const bool existed = BankAddress::fromText(database).isServer() || QFileInfo::exists(database);
    QString failure;
    int imported = 0;
    int paddedLines = 0;
    QStringList leftOut;
    {
        // The block ends the model before the removal below, because some platforms, Windows among
        // them, refuse to delete a file that is still open.
        Modell model;
        QObject::connect(&model, &Modell::openFailed,
                         [&failure](const QString &message) { failure = message; });
        model.openDatabase(database);
        // Skipped after a failed open, so the reason for that is what gets returned.
        if (failure.isEmpty())
            failure = importInto(model, kind, file, langIds, imported, paddedLines, leftOut);
    }
    // A database made for this import goes again when nothing could be imported into it.
    if (!failure.isEmpty() && !existed)
        QFile::remove(database);
    if (failure.isEmpty()) {
        // Both paths go in with one arg call, so a path that itself contains "%3" is not taken for
        // a place marker.
        summary = QStringLiteral("Imported %1 question(s) from %2 into %3")
                      .arg(imported)
                      .arg(native(file), native(database));
        // Padded lines are counted only by the CSV reader and left-out questions only by the
        // platform reader, so at most one of the two notes appears.
        if (paddedLines > 0)
            summary += QStringLiteral("; ") + CSVManager::paddedNote(paddedLines);
        summary += leftOutNote(leftOut);
    }
    return failure;
}

// Connects its own lambdas instead of using openToRead, since it also needs the export's result.
// Opening and exporting report into the same failure text.
QString exportCsv(const QString &out, const QString &database, QString &summary)
{
    if (const QString missing = missingBank(database); !missing.isEmpty())
        return missing;
    // Declared before the model, so it is destroyed after it: the lambdas hold a reference to it
    // for as long as the model lives.
    QString failure;
    Modell model;
    QObject::connect(&model, &Modell::openFailed, [&failure](const QString &message) { failure = message; });
    QObject::connect(&model, &Modell::exportFailed,
                     [&failure](const QString &message) { failure = message; });
    // The summary is written only when the model reports a finished export. The list has an entry
    // per question left out, so 20 questions with 3 entries are reported as 17.
    QObject::connect(
        &model, &Modell::exported, [&summary, &model](const QString &fileName, const QStringList &leftOut) {
            summary = QStringLiteral("Exported %1 question(s) to %2")
                          .arg(questionCount(model.getUserDataBase()->categories) - leftOut.size())
                          .arg(native(fileName));
            if (!leftOut.isEmpty())
                summary += QStringLiteral("\n") + BankCsvExport::leftOutNote(fileName, leftOut);
        });
    model.openDatabase(database);
    if (failure.isEmpty())
        model.exportDataBaseAsCSV(out);
    return failure;
}

QString exportTo(PlatformFormat format, const QString &out, qint64 langId, const QString &database,
                 QString &summary)
{
    Modell model;
    if (const QString failure = openToRead(model, database); !failure.isEmpty())
        return failure;
    const UserDataBase &bank = *model.getUserDataBase();
    // 0 stands for the first language. In a bank without languages it stays 0, and the check below
    // refuses it.
    if (langId == 0 && !bank.languages.isEmpty())
        langId = bank.languages.first().id;
    if (std::none_of(bank.languages.begin(), bank.languages.end(),
                     [langId](const languageType &language) { return language.id == langId; }))
        return QStringLiteral("the database has no language with the id %1.").arg(langId);
    QStringList leftOut;
    if (const QString failed = PlatformFormats::exportBank(format, bank, langId, out, database, leftOut);
        !failed.isEmpty())
        return failed;
    // Reached only after a successful export, so a failure leaves the caller's summary untouched.
    summary = QStringLiteral("Exported %1 question(s) to %2")
                  .arg(questionCount(bank.categories) - leftOut.size())
                  .arg(native(out));
    summary += leftOutNote(leftOut);
    return QString();
}

// Reads through BankStatistics and needs no Modell. The CSV is built only once the read has
// succeeded, so on failure the caller's bytes are unchanged.
QString statistics(const QString &database, const QDate &since, QByteArray &csv)
{
    if (const QString missing = missingBank(database); !missing.isEmpty())
        return missing;
    QVector<BankStatistics::Question> questions;
    QString failure;
    if (!BankStatistics::read(database, {since, QString()}, 0, questions, failure))
        return QStringLiteral("%1 cannot be read: %2").arg(native(database), failure);
    csv = BankStatistics::csv(questions);
    return QString();
}

// Appends to problems from up to three sources: the bank in memory, its stored rows and, for a
// file, the code kept in it. Problems found are not a failure; the returned text is only for a
// bank that cannot be read.
QString checkBank(const QString &database, QStringList &problems)
{
    Modell model;
    if (const QString failure = openToRead(model, database); !failure.isEmpty())
        return failure;
    for (const BankCheck::Problem &problem : BankCheck::check(*model.getUserDataBase()))
        problems.append(BankCheck::describe(problem));
    // What the bank's rows hold beyond what the editor shows.
    const BankAddress address = BankAddress::fromText(database);
    // A connection of its own, because the checks below query the database itself and not the
    // model's copy in memory.
    const BankConnection::Scoped connection(address, QStringLiteral("check"));
    problems += StoredRowCheck::problems(connection.database());
    // This check is for SQLite, so a bank on a server skips it.
    if (!address.isServer()) {
        for (const QString &code : SqliteConnection::foreignCode(connection.database()))
            problems.append(
                QStringLiteral("The bank holds a %1 that neither program makes; it is never run.").arg(code));
    }
    return QString();
}

QString printTest(const TestChoice &choice, const QString &out, const QString &keyOut,
                  const QString &database, QString &summary)
{
    Modell model;
    if (const QString failure = openToRead(model, database); !failure.isEmpty())
        return failure;
    const UserDataBase &bank = *model.getUserDataBase();
    // Unlike exportTo, this has no fallback to the first language: the id in the choice must
    // exist.
    if (std::none_of(bank.languages.begin(), bank.languages.end(),
                     [&choice](const languageType &language) { return language.id == choice.langId; }))
        return QStringLiteral("the database has no language with the id %1.").arg(choice.langId);
    // An empty list passes without a check. Otherwise one unknown id stops the command before
    // anything is drawn or written.
    for (const qint64 categoryId : choice.categoryIds) {
        if (std::none_of(bank.categories.begin(), bank.categories.end(),
                         [categoryId](const Category &category) { return category.id == categoryId; }))
            return QStringLiteral("the database has no category with the id %1.").arg(categoryId);
    }
    // Drawn once and used for both the test and its key, so that the key's letters match the order
    // printed, also when shuffled.
    const TestPaper paper = TestPaper::draw(bank, choice);
    if (paper.questions.isEmpty())
        return QStringLiteral("the chosen categories hold no question with answers; nothing was printed.");
    int pages = 0;
    if (const QString failure = TestLayout::writePdf(paper, TestLayout::Part::Test, out, &pages);
        !failure.isEmpty())
        return failure;
    summary = QStringLiteral("Printed a test of %1 question(s) on %2 page(s) to %3")
                  .arg(paper.questions.size())
                  .arg(pages)
                  .arg(native(out));
    if (choice.shuffled)
        summary += QStringLiteral(", shuffled with the seed %1").arg(choice.seed);
    // An empty path means that no key is wanted. The key gets its own page count, as its length
    // differs from the test's.
    if (!keyOut.isEmpty()) {
        int keyPages = 0;
        if (const QString failure = TestLayout::writePdf(paper, TestLayout::Part::Key, keyOut, &keyPages);
            !failure.isEmpty())
            return failure;
        summary += QStringLiteral("; its answer key on %1 page(s) to %2").arg(keyPages).arg(native(keyOut));
    }
    if (paper.withoutAnswers > 0)
        summary += QStringLiteral("; %1 question(s) without answers were left out").arg(paper.withoutAnswers);
    return QString();
}

QString writeExamples(const QString &folder, QString &summary)
{
    // The folder must exist already; it is not created here.
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("%1 is not a folder.").arg(native(folder));
    const QDir dir(folder);
    // The same list drives the writing and the summary, so the names reported are the names
    // written. For the folder "out" the first path is out/file.csv.
    const QList<QPair<ExampleFiles::Example, QString>> examples = {
        {ExampleFiles::Example::SingleLanguageCsv, dir.filePath(QStringLiteral("file.csv"))},
        {ExampleFiles::Example::MultiLanguageCsv, dir.filePath(QStringLiteral("file_multiLang.csv"))},
        {ExampleFiles::Example::Sql, dir.filePath(QStringLiteral("file_database.sql"))}};
    if (const QString failure = ExampleFiles::writeAll(examples); !failure.isEmpty())
        return failure;
    QStringList written;
    for (const auto &example : examples)
        written << native(example.second);
    summary = QStringLiteral("Wrote %1").arg(written.join(QStringLiteral(", ")));
    return QString();
}

// Either side may be a file or a server's address, as fromText tells them apart. The reason that
// BankCopy returns is passed on unchanged.
QString copyBank(const QString &from, const QString &to, QString &summary)
{
    return BankCopy::copy(BankAddress::fromText(from), BankAddress::fromText(to), summary);
}

} // namespace BatchCommands
