// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <initializer_list>

// The sqlite3 C API doing a benchmark's reading or writing with nothing on top: the floor it is
// measured against.

// A prepared statement, bound and stepped again and again.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~SqliteStatement() { sqlite3_finalize(m_statement); }
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    SqliteStatement &bind(int column, int value)
    {
        sqlite3_bind_int(m_statement, column, value);
        return *this;
    }
    SqliteStatement &bind(int column, qint64 value)
    {
        sqlite3_bind_int64(m_statement, column, value);
        return *this;
    }
    SqliteStatement &bind(int column, const QByteArray &value)
    {
        sqlite3_bind_text(m_statement, column, value.constData(), value.size(), SQLITE_TRANSIENT);
        return *this;
    }
    // Text that stays where it is until the statement has run: bound without a copy.
    SqliteStatement &bindStatic(int column, const char *text, int size)
    {
        sqlite3_bind_text(m_statement, column, text, size, SQLITE_STATIC);
        return *this;
    }
    // Runs the statement and makes it ready for the next values; false when the write failed.
    bool step()
    {
        const int result = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        return result == SQLITE_DONE;
    }
    sqlite3_stmt *handle() const { return m_statement; }
    // The next row of a read; false at its end.
    bool next() { return sqlite3_step(m_statement) == SQLITE_ROW; }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                                 sqlite3_column_bytes(m_statement, column));
    }
    QByteArray bytes(int column) const
    {
        return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

// Every value of every row a statement gives; returns the bytes seen, so that nothing is optimised away.
inline qint64 readRows(sqlite3 *db, const char *sql)
{
    qint64 bytes = 0;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            bytes += sqlite3_column_bytes(statement, column);
    }
    sqlite3_finalize(statement);
    return bytes;
}

// Every row of the tables read once; returns the bytes seen.
inline qint64 readEveryRow(const QString &path, std::initializer_list<const char *> tables)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    qint64 bytes = 0;
    for (const char *table : tables)
        bytes += readRows(db, (QByteArray("SELECT * FROM ") + table).constData());
    sqlite3_close(db);
    return bytes;
}
