// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/banktables.h"
#include "common/core/sqldialect.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The answers learners gave, kept beside the questions in tables of their own: `response`, a row per
// question asked (when, by whom, in which interface language, right, wrong or time up, seconds taken, and
// a fingerprint of the question's text as it was asked), and `response_answer`, the answers ticked, each
// with whether it was right when asked ('true' or 'false', as the bank's links say it), and the running
// totals of both (recount). A
// bank gets them the first time the quiz keeps results; banks made before, and the tables of the
// template, stay as they are.
namespace ResponseTables {

// What a question asked came to.
inline const QString right = QStringLiteral("right");
inline const QString wrong = QStringLiteral("wrong");
inline const QString timeUp = QStringLiteral("time up");

// Makes the tables and their indexes where they are missing.
QStringList create(const SqlDialect &dialect);

// The tables, as a copy of the bank reads and writes them.
const QList<BankTableShape> &tables();

// Whether the bank holds them; false also when the look fails.
bool present(const QSqlDatabase &db);
// Whether it holds every one of them, as a writer of results needs.
bool complete(const QSqlDatabase &db);

// Counts the write transaction it runs in as one that changed the results only. On a bank file the
// count beside the file's own count of commits tells a watch that the questions stayed as they were.
QString countResultsOnlyCommit();

// How many commits a bank file has had, and how many of them changed the results only.
struct CommitCounts
{
    qint64 file = 0;
    qint64 resultsOnly = 0;
};
// The counts, read inside a read transaction of the caller's; none where they cannot be told (a server,
// a file in write-ahead-log mode).
std::optional<CommitCounts> commitCounts(const QSqlDatabase &db);

// Counts the results of the question whose id is bound to each statement anew into the running totals
// (`response_total` by question, language and print; `response_pick`, how often each wrong answer was
// ticked), which the statistics of the whole bank read instead of every result. Run after each change
// to a question's results, in the same transaction.
QStringList recount();

// Deletes the results of the questions that the SQL questionIds names ("?" for one bound id, or a
// SELECT), ticked answers and totals too.
QStringList deleteForQuestions(const QString &questionIds);

// The fingerprint of a question's text: a response counts for a question only while the question's
// text in the response's language still has it, so that an id given again after a deletion, or a text
// rewritten, starts a history of its own.
QString fingerprint(const QString &questionText);
// The same of the text's UTF-8 bytes: its 16 hex digits.
QByteArray fingerprint(const char *utf8, int size);

} // namespace ResponseTables
