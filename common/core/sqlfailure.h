// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>

class QSqlError;

// Failed statements are logged with their SQL and SQLite's message, for maintainers; each program logs
// to its own category, off unless QT_LOGGING_RULES turns it on.
void logSqlFailure(const QLoggingCategory &category, const QString &statement, const QSqlError &error);

// SQLite's own message of a failure as a sentence of its own ("Database is locked."), to stand last in
// a message in any language. Never empty, also where the driver gives no text.
QString errorSentence(const QSqlError &error);
