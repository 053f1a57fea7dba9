// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/banktables.h"
#include "common/core/rowwriter.h"
#include "editor/model/bankconflicts.h"
#include "editor/model/editorlog.h"
#include "editor/model/userdatabase.h"
#include "editor/model/workprogress.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// Writes the change states of a bank to its file in one transaction, as BankConflicts plans it inside
// that transaction: languages, then deletions, then updates and inserts, parents before children so
// that new ids reach the children. Values are always bound, so texts are stored exactly as typed. What
// another program changed since the load is never overwritten, deleted or orphaned: the plan leaves
// those edits out, or the save writes nothing.
class BankSaver
{
public:
    struct Outcome
    {
        QString failure;               // the engine's message; the file is then as it was
        QList<BankConflict> conflicts; // written: those left out; else those that stopped the save
        bool written = false;          // committed
    };

    explicit BankSaver(const QSqlDatabase &db);

    // Reads the bank only: new rows get their ids from the file, and their children are written with
    // them, but the bank keeps its old ids (a reload brings the new ones). After a failure the file is
    // rolled back to where it was. Counts the categories and questions written in the current step of
    // progress.
    Outcome save(const UserDataBase &bank, WorkProgress &progress, BankConflicts::Choice onConflict);

private:
    bool writePlan(const SavePlan &plan);
    bool saveLanguage(const languageType &language);
    // Deletes the rows of these ids from each table, where the named column holds the id.
    bool deleteRows(const QVector<qint64> &ids, const QList<QPair<BankTable, QString>> &tables);
    // Deletes the learners' results of the deleted questions, where the bank keeps any.
    bool deleteResponses(const QVector<qint64> &questionIds);
    bool updateTexts(BankTable textTable, qint64 id, const LanguageTexts &texts);
    bool insertTexts(BankTable textTable, qint64 id, const LanguageTexts &texts);
    bool updateAnswer(const Answer &answer);
    // The row of the answer's text at that position, with its explanation in the same language.
    bool insertAnswerText(qint64 answerId, const Answer &answer, int text);
    bool insertCategory(const Category &category, qint64 &newId);
    bool insertQuestion(const Question &question, qint64 categoryId, qint64 &newId);
    bool insertAnswer(const Answer &answer, qint64 questionId);
    // Runs a write; a failure is kept in m_failure.
    bool run(const QString &statement, QVariantList values);
    bool insertRow(const QString &statement, const QVariantList &values, qint64 &newId);
    // Counts one more element written in the current step of progress.
    void advance() { m_progress->advance(); }

    // The inserts of new elements, made once: the save of a large import runs them for every element.
    struct Inserts
    {
        explicit Inserts(const QSqlDatabase &db);
        const QString &texts(BankTable textTable) const;

        QString category;
        QString question;
        QString answer;
        QString categoryTexts;
        QString questionTexts;
    };

    QSqlDatabase m_db;
    const Inserts m_inserts;
    RowWriter m_statements;
    QString m_failure;
    WorkProgress *m_progress = nullptr;
};
