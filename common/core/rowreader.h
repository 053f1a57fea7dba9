// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QVector>

class QSqlDatabase;
struct sqlite3_stmt;

// The rows of one read, for reads of whole tables. Where the program shares Qt's SQLite library the
// statement is stepped on the connection's own sqlite3 handle, which spares every value its QVariant and
// every text its conversions; elsewhere, or when asked, the rows come through QSqlQuery. Both give the
// same values: texts as UTF-8, whatever encoding the file has.
class RowReader
{
public:
    enum class Path
    {
        Fastest,
        QtSql
    };

    // A text of the current row: its UTF-8 bytes, valid until the next row. Null for NULL.
    struct Text
    {
        const char *data = nullptr;
        int size = 0;

        bool isNull() const { return data == nullptr; }
        QString toString() const { return isNull() ? QString() : QString::fromUtf8(data, size); }
    };

    RowReader(const QSqlDatabase &db, const QString &statement, Path path = Path::Fastest);
    // The same with a value bound to each "?" in order: integers as integers, anything else as text.
    RowReader(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
              Path path = Path::Fastest);
    ~RowReader();
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    // Moves to the next row; false at the end and on a failure.
    bool next();
    qint64 integer(int column) const;
    Text text(int column) const;
    // Why the statement failed, if it did; no error while all goes well.
    QSqlError lastError() const { return m_error; }
    bool failed() const { return m_error.isValid(); }

private:
    void fail(const QString &message, int code);

    sqlite3_stmt *m_statement = nullptr;
    QSqlQuery m_query;
    mutable QVector<QByteArray> m_texts; // the current row's texts on the QtSql path
    QSqlError m_error;
};
