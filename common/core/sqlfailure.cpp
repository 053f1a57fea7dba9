#include "common/core/sqlfailure.h"

#include <QSqlError>

void logSqlFailure(const QLoggingCategory &category, const QString &statement, const QSqlError &error)
{
    qCWarning(category).noquote() << "failed:" << statement << "--" << error.text();
}
