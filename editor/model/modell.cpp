// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/modell.h"

#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"
#include "common/core/bankpresence.h"
#include "common/core/bankwatch.h"
#include "common/core/exporttarget.h"
#include "common/core/responsetables.h"
#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "common/core/transactionguard.h"
#include "editor/model/bankcsvexport.h"
#include "editor/model/bankreader.h"
#include "editor/model/banksaver.h"
#include "editor/model/editorlog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

Modell::Modell(QObject *parent) : QObject(parent) {}

// Defined here and not in the header, which only forward-declares BankWatch: std::unique_ptr needs
// the complete type to destroy the watch.
Modell::~Modell() = default;

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The old bank is moved out first and freed inside the work, before the new one is read, so the
// two never fill memory together. The new bank is read into a local and reaches m_bank only after
// the runner has returned without a failure.
void Modell::openDatabase(QString path)
{
    m_open = false;
    m_watch.reset();
    UserDataBase bank = takeBank();
    const BankAddress address = BankAddress::fromText(path);
    if (m_watching && address.isValid())
        m_watch = std::make_unique<BankWatch>(address);
    WorkProgress progress;
    QString failure;
    m_runWork({tr("Opening %1 ...").arg(nativePath(path))}, progress, [&] {
        bank = UserDataBase();
        failure = openAndRead(path, bank, progress, m_watch.get());
    });
    m_path = path;
    // At this point m_bank is empty and m_open false, whether or not the read succeeded, so
    // whoever listens lets go of the old elements before the new bank moves in.
    emit bankReplaced();
    if (!failure.isEmpty()) {
        m_watch.reset();
        failOpening(failure);
        return;
    }
    m_bank = std::move(bank);
    m_open = true;
    // Connected only once m_bank and its seenChanges are in place, because the handler compares
    // against them.
    followWatch();
    emit dataBaseOpened();
}

void Modell::followWatch()
{
    if (!m_watch)
        return;
    // The watch's news arrives late: a read since may already hold the change.
    connect(m_watch.get(), &BankWatch::changed, this, [this](quint64 changes) {
        // With seenChanges at 7, late news of change 7 is dropped, since the read already covered
        // it; news of change 8 is passed on.
        if (m_open && changes != m_bank.seenChanges)
            emit changedElsewhere();
    });
    connect(m_watch.get(), &BankWatch::unreachable, this, &Modell::unreachable);
    connect(m_watch.get(), &BankWatch::reachable, this, &Modell::reachable);
    m_watch->start();
}

QString Modell::openAndRead(const QString &path, UserDataBase &bank, WorkProgress &progress, BankWatch *watch)
{
    const BankAddress address = BankAddress::fromText(path);
    if (!address.isValid())
        return address.error();
    // Asked before the connection is made, since SQLite creates a missing file on opening it and
    // the answer would then be yes for every path.
    const bool existed = address.isServer() || QFile::exists(path);
    const BankConnection::Scoped connection(address, QStringLiteral("editor-bank"));
    const QSqlDatabase &db = connection.database();
    if (!db.isOpen())
        return tr("%1 cannot be opened: %2").arg(address.display(), db.lastError().text());
    // An empty database on a server becomes a new bank, as a missing file does.
    QString lookFailure;
    if (!existed || (address.isServer() && !holdsBankTables(db, editorSqlLog(), lookFailure))) {
        if (const QString failure = createDataBase(db); !failure.isEmpty())
            return tr("%1 cannot be created: %2").arg(address.display(), failure);
        // A question bank is its owner's, as the quiz application keeps its own.
        if (!address.isServer())
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (const QString wrongFile = BankReader::checkSchema(db); !wrongFile.isEmpty()) {
        return wrongFile;
    } else if (address.isServer()) {
        // Reached only for a server bank that already existed and passed the schema check. Its
        // failure does not stop the opening, nor does one in addResultTables.
        addChangeCounter(db);
    }
    if (address.isServer())
        addResultTables(db);
    return readBank(db, bank, progress, watch);
}

void Modell::addResultTables(const QSqlDatabase &db)
{
    // The quiz makes them with the first results it keeps, but a learners' role may not make tables.
    // Without them such a quiz says that it cannot keep results; the bank itself is as usable.
    if (ResponseTables::complete(db))
        return;
    TransactionGuard transaction(db, editorSqlLog());
    // Commits only if every statement ran; runAll returns an empty text for that.
    if (transaction.isActive() && runAll(db, ResponseTables::create(SqlDialect::of(db))).isEmpty())
        transaction.commit();
}

void Modell::addChangeCounter(const QSqlDatabase &db)
{
    QSqlQuery exists(db);
    exists.prepare(SqlDialect::of(db).tableExists());
    exists.addBindValue(QStringLiteral("bank_change"));
    // A lookup that fails is treated like a table that is there: nothing is created on an
    // uncertain answer.
    if (!exists.exec() || exists.next())
        return;
    // Without it the watch says why it cannot follow the bank; the bank itself is as usable.
    TransactionGuard transaction(db, editorSqlLog());
    if (transaction.isActive() && runAll(db, SqlDialect::of(db).changeCounterSetup()).isEmpty())
        transaction.commit();
}

QString Modell::readBank(const QSqlDatabase &db, UserDataBase &bank, WorkProgress &progress, BankWatch *watch)
{
    // A connection that never opened reads "successfully" nothing at all.
    if (!db.isOpen())
        return tr("%1 cannot be read: %2").arg(nativePath(db.databaseName()), db.lastError().text());
    // The count is taken before the first row is read. A commit that lands during the read then
    // gives a later count than seenChanges and is reported; taken afterwards, the count would hide
    // it.
    if (watch)
        bank.seenChanges = watch->settle();
    const QString failure = BankReader::read(db, bank, progress);
    if (failure.isEmpty())
        return QString();
    // Drops whatever was read before the failure, so that no caller gets half a bank.
    bank = UserDataBase();
    return tr("%1 cannot be read: %2").arg(nativePath(db.databaseName()), failure);
}

// Leaves m_open as it is, so each caller must either put a bank back or mark the model closed.
UserDataBase Modell::takeBank()
{
    UserDataBase bank = std::move(m_bank);
    // A moved-from object has no promised content; the assignment makes the model's bank a truly
    // empty one.
    m_bank = UserDataBase();
    return bank;
}

// Expects m_bank to be empty already: both callers have taken the bank out before.
void Modell::failOpening(const QString &message)
{
    m_open = false;
    emit openFailed(message);
}

// m_path stays, so fileName() still names the file last open. After a save that closes, the bank
// taken here is already empty and only the flags, the watch and the signals are left to do.
void Modell::closeDatabase()
{
    m_open = false;
    m_watch.reset();
    UserDataBase bank = takeBank();
    WorkProgress progress;
    m_runWork({tr("Closing ...")}, progress, [&bank] { bank = UserDataBase(); });
    emit bankReplaced();
    emit dataBaseClosed();
}

// Stops at the first statement that fails and logs it. It undoes nothing itself, so callers run it
// inside a TransactionGuard and commit only on an empty result.
QString Modell::runAll(const QSqlDatabase &db, const QStringList &statements)
{
    QSqlQuery query(db);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            logSqlFailure(editorSqlLog(), statement, query.lastError());
            return query.lastError().text();
        }
    }
    return QString();
}

QString Modell::createDataBase(const QSqlDatabase &db)
{
    TransactionGuard transaction(db, editorSqlLog());
    if (!transaction.isActive())
        return transaction.errorText();
    const QString failure = runAll(db, SqlDialect::of(db).createBank());
    if (!failure.isEmpty())
        return failure;
    return transaction.commit() ? QString() : transaction.errorText();
}

// Unlike opening, this keeps the old bank in memory beside the fresh one until the read has
// succeeded, since a failure must give it back.
QString Modell::readAgain()
{
    const QString path = m_path;
    UserDataBase previous = takeBank();
    UserDataBase fresh;
    WorkProgress progress;
    QString failure;
    m_runWork({tr("Reading %1 ...").arg(nativePath(path))}, progress, [&] {
        // Made inside the work because a Qt SQL connection may be used only on the thread that
        // created it, and the runner may choose another thread.
        const BankConnection::Scoped connection(BankAddress::fromText(path), QStringLiteral("editor-bank"));
        failure = readBank(connection.database(), fresh, progress, m_watch.get());
        // Freed here, where the work runs, and not at the end of the function on the calling
        // thread.
        if (failure.isEmpty())
            previous = UserDataBase();
    });
    if (!failure.isEmpty()) {
        m_bank = std::move(previous);
        return failure;
    }
    m_bank = std::move(fresh);
    emit bankReplaced();
    return QString();
}

bool Modell::saveChangesToDataBase(BankConflicts::Choice onConflict, AfterSave after)
{
    // Cleared before any return, so that conflicts() never shows those of an earlier save.
    m_conflicts.clear();
    if (!isOpen()) {
        emit saveFailed(tr("No database is open."));
        return false;
    }
    // The save only reads the bank, so a failed one leaves every edit as it was, and no copy of the
    // bank is held alongside it. The reload frees the saved bank before it reads.
    const QString path = m_path;
    UserDataBase bank = takeBank();
    WorkProgress progress;
    BankSaver::Outcome saved;
    QString readFailure;
    m_runWork({tr("Saving ..."), tr("Reading %1 ...").arg(nativePath(path))}, progress, [&] {
        const BankConnection::Scoped connection(BankAddress::fromText(path), QStringLiteral("editor-bank"));
        saved = BankSaver(connection.database()).save(bank, progress, onConflict);
        if (!saved.written)
            return;
        bank = UserDataBase();
        if (after == AfterSave::Close)
            return;
        // Step 1 is the second of the two labels handed to the runner, the one for reading.
        progress.startStep(1, 0);
        readFailure = readBank(connection.database(), bank, progress, m_watch.get());
    });
    m_conflicts = saved.conflicts;
    // The bank goes back with its edits and m_open was never changed, so editing continues. An
    // empty failure text means that conflicts stopped the save; no signal is sent then and the
    // caller looks at conflicts().
    if (!saved.written) {
        m_bank = std::move(bank);
        if (!saved.failure.isEmpty())
            emit saveFailed(tr("Nothing was saved; the file is unchanged. %1").arg(saved.failure));
        return false;
    }
    emit bankReplaced();
    if (!readFailure.isEmpty()) {
        // The edits are in the file, but there is no bank to show, so the model counts as closed.
        failOpening(readFailure);
        return false;
    }
    if (after == AfterSave::Close) {
        closeDatabase();
        return true;
    }
    m_bank = std::move(bank);
    return true;
}

bool Modell::writeExport(ExportTarget &target) const
{
    if (!target.writesInPlace())
        return BankCsvExport::write(m_bank, target.device());
    // A target written in place gets the whole file at once, so that a failure leaves nothing half-written.
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    BankCsvExport::write(m_bank, whole);
    // QIODevice::write returns the bytes taken, or -1; anything short of the whole size counts as
    // a failure.
    return target.device().write(whole.data()) == whole.data().size();
}

void Modell::exportDataBaseAsCSV(QString path)
{
    if (!isOpen()) {
        emit exportFailed(tr("No database is open; nothing was exported."));
        return;
    }
    const QString fileName = BankCsvExport::fileNameFor(path);
    // Exporting onto the open bank would overwrite it with CSV, so this is checked before the
    // target is opened.
    if (ExportTarget::isSameFile(fileName, m_path)) {
        emit exportFailed(
            tr("%1 is the open question bank itself; nothing was exported.").arg(nativePath(fileName)));
        return;
    }
    QString failure;
    WorkProgress progress;
    // The bank stays in the model here, as the export only reads it; it must not be edited until
    // the runner returns.
    m_runWork({tr("Exporting to %1 ...").arg(nativePath(fileName))}, progress, [&] {
        ExportTarget file(fileName);
        // Each step runs only if the one before succeeded, so a file whose writing failed is never
        // committed. The error text is taken before cancel().
        if (!file.open() || !writeExport(file) || !file.commit()) {
            failure = tr("%1 cannot be written: %2").arg(nativePath(fileName), file.errorString());
            file.cancel();
        }
    });
    if (!failure.isEmpty()) {
        emit exportFailed(failure);
        return;
    }
    emit exported(fileName, BankCsvExport::leftOut(m_bank));
}

QString Modell::shownName() const
{
    const BankAddress address = BankAddress::fromText(m_path);
    return address.isServer() ? address.display() : nativePath(QFileInfo(m_path).absoluteFilePath());
}

// The wait in settle() comes last, so a closed or unwatched bank answers false at once. If the
// read noted 7 and settle() now gives 8, the answer is true.
bool Modell::changedElsewhereNow() const
{
    return isOpen() && m_watch && m_watch->settle() != m_bank.seenChanges;
}
