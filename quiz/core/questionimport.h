// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/quizcsvreader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class DatabaseLumoraApp;

// Stores questions read from quiz CSV files in one write transaction, all or none, as they come. A
// question goes into the first category whose name in the current language matches its own exactly;
// otherwise into a new category with its three names, which later questions of the same import reuse.
class QuestionImport
{
public:
    // Begins the transaction, unless the bank cannot be opened or used.
    explicit QuestionImport(DatabaseLumoraApp &database);
    QuestionImport(const QuestionImport &) = delete;
    QuestionImport &operator=(const QuestionImport &) = delete;

    // Why nothing can be stored (a bank that cannot be opened or used); empty when it can.
    const QString &problem() const { return m_problem; }
    void add(const QuizCsvQuestion::Texts &question);
    // Commits what was added: SQLite's message when nothing was stored, else an empty text.
    QString finish();
    // Stores nothing of what was added.
    void abandon();

private:
    DatabaseLumoraApp &m_database;
    QString m_problem;
    bool m_knownLanguage = false;
    int m_languageIndex = 0;
    QHash<QByteArray, qint64> m_categories; // by the name compared, as UTF-8
};

// Stores the questions, all or none; returns why nothing was stored (as QuestionImport), or an empty text.
QString importQuestions(DatabaseLumoraApp &database, const QList<QuizCsvQuestion> &questions);
