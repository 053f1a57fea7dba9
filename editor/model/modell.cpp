#include "editor/model/modell.h"

#include "common/core/sqlfailure.h"
#include "common/core/sqliteconnection.h"
#include "common/core/transactionguard.h"
#include "editor/model/bankcsvexport.h"
#include "editor/model/bankreader.h"
#include "editor/model/banksaver.h"
#include "editor/model/editorlog.h"
#include "editor/model/tabledescriptor.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

Modell::Modell(QObject *parent)
    : QObject(parent), m_db(SqliteConnection::add(QLatin1String(QSqlDatabase::defaultConnection)))
{}

Modell::~Modell()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void Modell::openDatabase(QString path)
{
    m_db.close();
    m_bank = UserDataBase();
    const bool existed = QFile::exists(path);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        failOpening(
            tr("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), m_db.lastError().text()));
        return;
    }
    if (!existed) {
        TransactionGuard transaction(m_db, editorSqlLog());
        QString failure = createDataBase();
        if (failure.isEmpty())
            failure = fillDataBaseWithStdLangs();
        if (failure.isEmpty() && !transaction.commit())
            failure = transaction.errorText();
        if (!failure.isEmpty()) {
            failOpening(tr("%1 cannot be created: %2").arg(QDir::toNativeSeparators(path), failure));
            return;
        }
        // A question bank is its owner's, as the quiz application keeps its own.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (const QString wrongFile = BankReader::checkSchema(m_db); !wrongFile.isEmpty()) {
        failOpening(wrongFile);
        return;
    }
    if (extractDataFromDatabase())
        emit dataBaseOpened();
}

void Modell::failOpening(const QString &message)
{
    m_db.close();
    emit openFailed(message);
}

void Modell::closeDatabase()
{
    m_db.close();
    m_bank = UserDataBase();
    emit dataBaseClosed();
}

QString Modell::runAll(const QStringList &statements)
{
    QSqlQuery query(m_db);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            logSqlFailure(editorSqlLog(), statement, query.lastError());
            return query.lastError().text();
        }
    }
    return QString();
}

QString Modell::createDataBase()
{
    const QString create = QStringLiteral("CREATE TABLE ");
    return runAll({
        create + tableDescriptor(BankTable::Lang).name +
            QStringLiteral(
                " (lang_id integer  PRIMARY KEY AUTOINCREMENT,country_code varchar(50)  NOT NULL)"),
        create + tableDescriptor(BankTable::Category).name +
            QStringLiteral(" (category_id integer  PRIMARY KEY AUTOINCREMENT)"),
        create + tableDescriptor(BankTable::Question).name +
            QStringLiteral("(question_id integer  PRIMARY KEY AUTOINCREMENT,category_id integer  NOT NULL)"),
        create + tableDescriptor(BankTable::Answer).name +
            QStringLiteral(" (answer_id integer  PRIMARY KEY AUTOINCREMENT NOT NULL )"),
        create + tableDescriptor(BankTable::QuestionAnswer).name +
            QStringLiteral(
                " (question_id integer NOT NULL,answer_id integer NOT NULL,is_True BOOLEAN NOT NULL)"),
        create + tableDescriptor(BankTable::AnswerText).name +
            QStringLiteral(
                " (answer_id integer NOT NULL,lang_id integer NOT NULL,answer_text varchar(250) NOT "
                "NULL,explanation_text varchar(250) NOT NULL)"),
        create + tableDescriptor(BankTable::QuestionText).name +
            QStringLiteral(
                " (question_id integer NOT NULL,lang_id integer NOT NULL,question_text varchar(250) "
                "NOT NULL)"),
        create + tableDescriptor(BankTable::CategoryText).name +
            QStringLiteral(
                " (category_id integer NOT NULL,lang_id integer NOT NULL,category_text varchar(250) "
                "NOT NULL)"),
        QStringLiteral(
            "create table settings(current_country_code varchar(3) not null,current_lang_id integer "
            "not null)"),
        QStringLiteral("insert into settings values('DE',1);"),
        QStringLiteral(
            "create table quiz_settings_current_category_id(current_category_id integer not null)"),
        QStringLiteral(
            "create table quiz_settings(question_number integer not null,time_per_question integer not "
            "null);"),
    });
}

QString Modell::fillDataBaseWithStdLangs()
{
    return runAll({QStringLiteral("INSERT INTO lang (country_code) values ('DE')"),
                   QStringLiteral("INSERT INTO lang (country_code) values ('EN')"),
                   QStringLiteral("INSERT INTO lang (country_code) values ('EE')")});
}

bool Modell::extractDataFromDatabase()
{
    m_bank = UserDataBase();
    const QString failure = BankReader::read(m_db, m_bank);
    if (failure.isEmpty())
        return true;
    m_bank = UserDataBase();
    failOpening(tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(m_db.databaseName()), failure));
    return false;
}

bool Modell::saveChangesToDataBase()
{
    if (!isOpen()) {
        emit saveFailed(tr("No database is open."));
        return false;
    }
    // The save only reads the bank, so a failed one leaves every edit as it was, and no copy of the
    // bank is held alongside it.
    const QString failure = BankSaver(m_db).save(m_bank);
    if (!failure.isEmpty()) {
        emit saveFailed(tr("Nothing was saved; the file is unchanged. %1").arg(failure));
        return false;
    }
    return extractDataFromDatabase();
}

void Modell::exportDataBaseAsCSV(QString path)
{
    if (!isOpen()) {
        emit exportFailed(tr("No database is open; nothing was exported."));
        return;
    }
    const QString fileName = BankCsvExport::fileNameFor(path);
    int replaced = 0;
    const QByteArray bytes = BankCsvExport::toLatin1(BankCsvExport::text(m_bank), replaced);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        emit exportFailed(
            tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return;
    }
    emit exported(fileName, replaced);
}
