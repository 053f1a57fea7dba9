// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/sqlfailure.h"

#include <QCoreApplication>
#include <QSqlError>

void logSqlFailure(const QLoggingCategory &category, const QString &statement, const QSqlError &error)
{
    // The SQL is printed without quoting, since otherwise the log would show its own quote marks
    // escaped.
    qCWarning(category).noquote() << "failed:" << statement << "--" << error.text();
}

QString errorSentence(const QSqlError &error)
{
    // The database's text is preferred; the driver's is used only when that is blank after
    // trimming.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        return QCoreApplication::translate("SqlFailure", "The database gave no reason.");
    // Text is non-empty from here on, so index 0 exists.
    text[0] = text.at(0).toUpper();
    // A text that already ends in a stop is left alone.
    if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) &&
        !text.endsWith(QLatin1Char('?')))
        text += QLatin1Char('.');
    return text;
}
