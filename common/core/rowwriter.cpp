// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/rowwriter.h"

#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "common/core/sqlitehandle.h"

#ifdef LUMORA_SQLITE_HANDLE
#include <sqlite3.h>
#endif

// Runs writes given as SQL and values, keeping each statement prepared under its SQL text. The
// constructor settles the path: with a handle, run() goes through runOnHandle() and m_prepared,
// otherwise through m_queries. Each run replaces m_error, so read lastError() before the next one,
// and lastInsertId() before another insert on the connection.
RowWriter::RowWriter(const QSqlDatabase &db, const QLoggingCategory &log, Path path)
    : m_db(db), m_log(log), m_queries(db, log)
{
    if (path == Path::Fastest)
        m_handle = SqliteHandle::of(db);
}

// The raw statements are owned here and must be finalized while the connection is still open.
RowWriter::~RowWriter()
{
#ifdef LUMORA_SQLITE_HANDLE
    for (sqlite3_stmt *statement : qAsConst(m_prepared))
        sqlite3_finalize(statement);
#endif
    m_queries.release();
}

bool RowWriter::run(const QString &statement, const QVariantList &values)
{
    m_error = QSqlError();
    if (m_handle)
        return runOnHandle(statement, values);
    QSqlQuery &query = m_queries.exec(statement, values);
    if (!query.isActive()) {
        m_error = query.lastError();
        return false;
    }
    // A server says a new id in the row the insert returns.
    if (query.isSelect() && query.next())
        m_lastQueryId = query.value(0);
    else if (SqlDialect::of(m_db).tellsLastInsertId())
        m_lastQueryId = query.lastInsertId();
    return true;
}

bool RowWriter::runOnHandle(const QString &statement, const QVariantList &values)
{
#ifdef LUMORA_SQLITE_HANDLE
    // A new key gets a null pointer, which the prepare below fills directly in the hash. The
    // reference holds because nothing else is inserted before the method returns.
    sqlite3_stmt *&prepared = m_prepared[statement];
    if (!prepared) {
        const QByteArray sql = statement.toUtf8();
        if (sqlite3_prepare_v2(m_handle, sql.constData(), sql.size(), &prepared, nullptr) != SQLITE_OK) {
            // Not kept: a statement that failed while the file was locked is prepared again next time.
            fail(statement);
            m_prepared.remove(statement);
            return false;
        }
    }
    // When this list grows, the QByteArray objects move but their bytes stay put, so pointers
    // bound earlier remain good.
    QVector<QByteArray> converted; // texts given as QString, alive until the step
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        const int column = i + 1;
        switch (value.userType()) {
        case QMetaType::QByteArray: {
            // The values outlive the step: SQLite need not copy the text.
            const QByteArray &text = *static_cast<const QByteArray *>(value.constData());
            sqlite3_bind_text(prepared, column, text.constData(), text.size(), SQLITE_STATIC);
            break;
        }
        case QMetaType::QString:
            converted.append(value.toString().toUtf8());
            sqlite3_bind_text(prepared, column, converted.last().constData(), converted.last().size(),
                              SQLITE_STATIC);
            break;
        case QMetaType::Double:
            sqlite3_bind_double(prepared, column, value.toDouble());
            break;
        // Integers and booleans land here, true being stored as 1, as do nulls of types not
        // handled above.
        default:
            if (value.isNull())
                sqlite3_bind_null(prepared, column);
            else
                sqlite3_bind_int64(prepared, column, value.toLongLong());
        }
    }
    const int step = sqlite3_step(prepared);
    const bool done = step == SQLITE_DONE || step == SQLITE_ROW;
    // The message is fetched before the reset, because SQLite describes only the latest call on
    // the connection.
    if (!done)
        fail(statement);
    // The reset ends the statement's hold on the file and readies it for the next run. Clearing
    // the bindings drops pointers to texts that are about to die, and makes a value omitted next
    // time NULL instead of a leftover.
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
    return done;
#else
    Q_UNUSED(statement)
    Q_UNUSED(values)
    return false;
#endif
}

void RowWriter::fail(const QString &statement)
{
#ifdef LUMORA_SQLITE_HANDLE
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
    m_error = QSqlError(QStringLiteral("Unable to execute statement"), message, QSqlError::StatementError,
                        QString::number(sqlite3_extended_errcode(m_handle) & 0xff));
    logSqlFailure(m_log, statement, m_error);
#else
    Q_UNUSED(statement)
#endif
}

// With a handle the connection itself is asked, so an insert made outside this writer counts too.
// Otherwise this is the id run() kept, 0 if there was none.
qint64 RowWriter::lastInsertId() const
{
#ifdef LUMORA_SQLITE_HANDLE
    if (m_handle)
        return sqlite3_last_insert_rowid(m_handle);
#endif
    return m_lastQueryId.toLongLong();
}

// The statements stay prepared and can be run again; just their current execution ends.
void RowWriter::finishAll()
{
#ifdef LUMORA_SQLITE_HANDLE
    for (sqlite3_stmt *statement : qAsConst(m_prepared))
        sqlite3_reset(statement);
#endif
    m_queries.finishAll();
}
