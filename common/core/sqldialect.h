// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What SQLite and PostgreSQL say differently about a bank. Every statement that differs between the two
// lives here, one place per engine; the rest of the programs' SQL is the same on both.
class SqlDialect
{
public:
    enum class Engine
    {
        SQLite,
        PostgreSQL
    };

    explicit SqlDialect(Engine engine) : m_engine(engine) {}
    // The dialect of the connection's driver.
    static SqlDialect of(const QSqlDatabase &db);

    Engine engine() const { return m_engine; }
    // The tables of a new bank, its settings row and the standard languages DE, EN, EE. A server's text
    // columns take texts of any length, as a file's do.
    QStringList createBank() const;
    // After rows were written with the ids they had elsewhere: the next id given is past all of them.
    QStringList afterCopiedIds() const;
    // Starts a transaction that writes. SQLite takes the file's write lock at once, so that the other
    // program's lock is waited for up front rather than failing halfway through the writes; on a server
    // the writers of a bank take their turns the same way, which also keeps the ids they choose apart.
    QStringList beginWrite() const;
    // On a server, then takes the writers' turn when it is free: one row, true when taken. Empty for a
    // file, whose BEGIN IMMEDIATE waits by itself.
    QString takeWritersTurn() const;
    // How long a server's writer waits for its turn, and for the rows another writer holds: a room of
    // learners importing at once each gets through.
    static constexpr int writersWaitMs = 120000;
    // Whether one connection can step through several results at once, each a row at a time. SQLite can;
    // libpq reads one result at a time, so there every result is fetched whole before the next query.
    bool readsRowsSideBySide() const { return m_engine == Engine::SQLite; }
    // Whether the driver can say which id the last insert got. Asking a server when no id was given by it
    // fails, and would end the transaction: there an id the server gives comes back with RETURNING.
    bool tellsLastInsertId() const { return m_engine == Engine::SQLite; }
    // Starts a transaction that reads a consistent bank while others write.
    QString beginRead() const;
    // Whether a table of that name exists.
    QString tableExists() const;
    // The names of the bank's tables.
    QString tableNames() const;
    // A number kept with the bank that no table holds, and a write inside a write transaction that sets
    // it to what it is: whether writing works at all, with nothing changed.
    QString schemaVersion() const;
    QString writeProbe(int version) const;

    // The indexes of a table, their names in the second column; then the columns of one index, in order,
    // their names in the third.
    QString indexList(const QString &table) const;
    QString indexColumns(const QString &index) const;
    // About as many rows as the table holds, at once, for a progress bar.
    QString estimatedRows(const QString &table) const;
    // Inserts a row that takes a new id from the bank, the columns' values bound in order; the new id is
    // the driver's last insert id, or the row the statement returns.
    QString insertWithNewId(const QString &table, const QString &idColumn, const QStringList &columns) const;
    // The name of a table that CREATE TEMP TABLE made, for the connection alone.
    QString temporaryTable(const QString &name) const;
    // A number that moves whenever another connection commits a change to the bank: a file's
    // data_version, which only a kept connection can compare; a server's count of the statements that
    // changed the bank's question tables, which any connection can.
    QString changeCounter() const;
    // What a server bank needs for its change counter; part of createBank, and run on a bank made before.
    QStringList changeCounterSetup() const;

private:
    Engine m_engine;
};
