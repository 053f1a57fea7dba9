#pragma once

#include <QLoggingCategory>
#include <QString>

class QSqlError;

// Failed statements are logged with their SQL and SQLite's message, for maintainers; each program logs
// to its own category, off unless QT_LOGGING_RULES turns it on.
void logSqlFailure(const QLoggingCategory &category, const QString &statement, const QSqlError &error);
