/*
 * Caches a forward-only query per exact SQL text, so repeated calls skip preparing and only reset,
 * bind and run.
 */
#include "preparedstatements.h"

QSqlQuery &PreparedStatements::exec(const QString &statement, const QVariantList &values)
{
    auto found = m_statements.find(statement);
    if (found == m_statements.end()) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(statement);
        found = m_statements.insert(statement, query);
    }
    QSqlQuery &query = found.value();
    // Ends the previous run's read before new values are bound.
    query.finish();
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    query.exec();
    return query;
}

void PreparedStatements::finishAll()
{
    for (QSqlQuery &query : m_statements)
        query.finish();
}

void PreparedStatements::release()
{
    // Queries go first, since they too refer to the connection.
    m_statements.clear();
    m_db = QSqlDatabase();
}
