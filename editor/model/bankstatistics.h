// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// What the learners' results (the tables of ResponseTables) say of each question asked, counted by the
// database: the editor never loads the results into its model. A result counts for a question only while
// the question's text in the result's language is the one that was asked.
namespace BankStatistics {

struct Question
{
    qint64 questionId = 0;
    qint64 categoryId = 0;
    QString category; // in the language asked for
    QString text;
    int asked = 0;
    int right = 0;
    int timeUps = 0;
    qint64 seconds = 0;      // all answers' together
    QString mostChosenWrong; // the wrong answer ticked most often; empty when none was
    qint64 mostChosenWrongId = 0;
    int mostChosenWrongTimes = 0;

    double shareRight() const { return asked == 0 ? 0 : double(right) / asked; }
    double averageSeconds() const { return asked == 0 ? 0 : double(seconds) / asked; }
    double mostChosenWrongShare() const { return asked == 0 ? 0 : double(mostChosenWrongTimes) / asked; }
};

// Which results count: since a day (none: all), of one learner (empty: all).
struct Filter
{
    QDate since;
    QString learnerId;
};

// A learner who has results: the id the quiz made and the latest name given with them.
struct Learner
{
    QString id;
    QString name;
};

// Every question asked, in question id order, with category and texts in the language langId; false,
// with the database's message in failure, when the results cannot be read. A bank without results has
// none.
bool read(const QSqlDatabase &db, const Filter &filter, qint64 langId, QVector<Question> &questions,
          QString &failure);

// The same on a connection of its own to the bank at the address (a file or a server's URL), which must
// exist; langId 0 takes the bank's first language.
bool read(const QString &address, const Filter &filter, qint64 langId, QVector<Question> &questions,
          QString &failure);

// The learners with results, by name, then id.
QList<Learner> learners(const QSqlDatabase &db);
QList<Learner> learners(const QString &address);

// The questions as CSV: a header line, then a line per question, fields parted by ";" and quoted where
// needed, shares as fractions with a dot.
QByteArray csv(const QVector<Question> &questions);

} // namespace BankStatistics
