// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/preparedstatements.h"

#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"

#include <QSqlError>

namespace {

// A QByteArray is a text in UTF-8, never a blob, and never NULL.
QVariant boundValue(const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return value;
    const QString text = QString::fromUtf8(value.toByteArray());
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

QSqlQuery &PreparedStatements::exec(const QString &statement, const QVariantList &values)
{
    auto found = m_statements.find(statement);
    if (found == m_statements.end()) {
        QSqlQuery query(m_db);
        query.setForwardOnly(SqlDialect::of(m_db).readsRowsSideBySide());
        if (!query.prepare(statement)) {
            // Not kept: a statement that failed while the file was locked is prepared again next time.
            logSqlFailure(m_log, statement, query.lastError());
            m_unprepared.emplace(std::move(query));
            return *m_unprepared;
        }
        found = m_statements.emplace(statement, std::move(query)).first;
    }
    QSqlQuery &query = found->second;
    query.finish();
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, boundValue(values.at(i)));
    if (!query.exec())
        logSqlFailure(m_log, statement, query.lastError());
    return query;
}

void PreparedStatements::finishAll()
{
    for (auto &[statement, query] : m_statements)
        query.finish();
}

void PreparedStatements::release()
{
    m_statements.clear();
    m_unprepared.reset();
    m_db = QSqlDatabase();
}
