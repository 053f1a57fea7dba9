// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/answeredquestion.h"
#include "quiz/core/learner.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QuizStatements;

// The quiz's results kept in the bank (the tables of ResponseTables): a row for each question asked and
// one for each answer ticked.
namespace QuizResponses {

// Keeps the questions asked, in the interface language langId, at the time given, in one write
// transaction, making the tables where the bank has none yet; returns why they could not be kept (a
// read-only bank, a lock held too long), or an empty text.
QString keep(QuizStatements &statements, const QList<AnsweredQuestion> &asked, qint64 langId,
             const Learner &learner, const QDateTime &when);

// Within a write: deletes the responses to the questions, where the bank keeps any.
void deleteFor(QuizStatements &statements, const QList<qint64> &questionIds);

// Deletes every response of the learner (LearnerHistory::whose); returns why not, or an empty text.
QString forget(QuizStatements &statements, const Learner &learner);

} // namespace QuizResponses
