// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/rowreader.h"

#include "common/core/sqldialect.h"
#include "common/core/sqlitehandle.h"

#include <QSqlDatabase>
#include <QVariant>

#ifdef LUMORA_SQLITE_HANDLE
#include <sqlite3.h>
#endif

// Runs one statement and steps through its rows, either on the SQLite handle or through QSqlQuery.
// The constructor picks the path, and a non-null m_statement tells the other methods that the
// handle is in use. Call next() before reading a column, and look at failed() once it returns
// false, since the end and a failure look alike there. After a failure next() stays false.
RowReader::RowReader(const QSqlDatabase &db, const QString &statement, Path path)
    : RowReader(db, statement, {}, path)
{}

RowReader::RowReader(const QSqlDatabase &db, const QString &statement, const QVariantList &values, Path path)
    : m_query(db)
{
#ifdef LUMORA_SQLITE_HANDLE
    // Without a handle the code falls through to QSqlQuery below.
    if (sqlite3 *handle = path == Path::Fastest ? SqliteHandle::of(db) : nullptr) {
        const QByteArray sql = statement.toUtf8();
        // A failed prepare leaves m_statement null and does not fall back to QSqlQuery; the stored
        // error keeps next() from touching either.
        if (sqlite3_prepare_v2(handle, sql.constData(), sql.size(), &m_statement, nullptr) != SQLITE_OK) {
            fail(QString::fromUtf8(sqlite3_errmsg(handle)), sqlite3_extended_errcode(handle));
            return;
        }
        for (int at = 0; at < values.size(); ++at) {
            const QVariant &value = values.at(at);
            if (value.userType() == QMetaType::LongLong || value.userType() == QMetaType::Int) {
                sqlite3_bind_int64(m_statement, at + 1, value.toLongLong());
            } else {
                const QByteArray text = value.toString().toUtf8();
                // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the bytes, which
                // is needed because text is gone before the statement is stepped.
                sqlite3_bind_text(m_statement, at + 1, text.constData(), text.size(), SQLITE_TRANSIENT);
            }
        }
        return;
    }
#else
    Q_UNUSED(path)
#endif
    m_query.setForwardOnly(SqlDialect::of(db).readsRowsSideBySide());
    // A failed prepare and a failed run both give false, and the query's last error tells why.
    const bool ran = values.isEmpty() ? m_query.exec(statement) : [&] {
        if (!m_query.prepare(statement))
            return false;
        for (const QVariant &value : values)
            m_query.addBindValue(value);
        return m_query.exec();
    }();
    if (!ran)
        m_error = m_query.lastError();
}

RowReader::~RowReader()
{
#ifdef LUMORA_SQLITE_HANDLE
    // Ends the read on the connection; finalizing a null statement does nothing.
    sqlite3_finalize(m_statement);
#endif
}

// The low byte of an extended SQLite code is its primary code: 261 becomes 5, busy.
void RowReader::fail(const QString &message, int code)
{
    m_error = QSqlError(QStringLiteral("Unable to fetch row"), message, QSqlError::StatementError,
                        QString::number(code & 0xff));
}

bool RowReader::next()
{
    if (failed())
        return false;
#ifdef LUMORA_SQLITE_HANDLE
    if (m_statement) {
        const int step = sqlite3_step(m_statement);
        if (step == SQLITE_ROW)
            return true;
        if (step != SQLITE_DONE) {
            sqlite3 *handle = sqlite3_db_handle(m_statement);
            fail(QString::fromUtf8(sqlite3_errmsg(handle)), sqlite3_extended_errcode(handle));
        }
        return false;
    }
#endif
    // Ends the life of the previous row's texts on this path.
    m_texts.clear();
    if (m_query.next())
        return true;
    if (m_query.lastError().isValid())
        m_error = m_query.lastError();
    return false;
}

qint64 RowReader::integer(int column) const
{
#ifdef LUMORA_SQLITE_HANDLE
    if (m_statement)
        return sqlite3_column_int64(m_statement, column);
#endif
    return m_query.value(column).toLongLong();
}

RowReader::Text RowReader::text(int column) const
{
#ifdef LUMORA_SQLITE_HANDLE
    if (m_statement) {
        // The pointer first, then the size: the size of the text as it is now, UTF-8.
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        if (data)
            return {data, sqlite3_column_bytes(m_statement, column)};
        // No text: NULL, or memory ran out converting a value.
        if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
            return {};
        // A pointer to an empty text keeps isNull() false, apart from NULL.
        return {"", 0};
    }
#endif
    const QVariant value = m_query.value(column);
    if (value.isNull())
        return {};
    if (m_texts.size() <= column)
        m_texts.resize(column + 1);
    // Growing m_texts moves the arrays but not their bytes, so texts of other columns stay valid.
    // Reading the same column again replaces its bytes.
    QByteArray &bytes = m_texts[column];
    bytes = value.userType() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
    return {bytes.constData(), int(bytes.size())};
}
