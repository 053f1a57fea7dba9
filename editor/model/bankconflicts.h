// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"

#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// An edit of the bank that meets a change another program made to the file since the bank was loaded:
// what it concerns, what the other program did, and what the save would have done.
struct BankConflict
{
    enum class Element
    {
        Language,
        Category,
        Question,
        Answer
    };
    enum class Theirs
    {
        Deleted,        // its row is gone
        Changed,        // its rows differ from the loaded ones: edited, or its id given to another
        ChangedContent, // questions or answers under it were added, removed or changed
        AddedSameName   // added a category or language of the same name (in one language)
    };
    enum class Mine
    {
        Edited,
        MarkedForDeletion,
        AddedTo, // new questions or answers under it
        Added    // a new category or language; its id is -1
    };

    Element element;
    qint64 id;
    QString text; // in the bank's first language, as the editor holds it
    Theirs theirs;
    Mine mine;

    // One line: the element, what the other program did, and what the edit was.
    QString describe() const;
    QString elementName() const;
    QString theirsText() const;
    QString mineText() const;
};

Q_DECLARE_METATYPE(QList<BankConflict>)

// What a save writes, decided inside its write transaction before the first write: the elements whose
// changes are written, each list in the bank's order, parents before children. The edits in conflict are
// not among them, nor anything below a deletion in conflict.
struct SavePlan
{
    // A new question and the new category it goes into (null: its stored category), and likewise.
    struct NewQuestion
    {
        const Question *question;
        const Category *newCategory;
    };
    struct NewAnswer
    {
        const Answer *answer;
        const Question *newQuestion;
    };

    // With the edits in conflict left out: those conflicts; otherwise every conflict found.
    QList<BankConflict> conflicts;
    QList<const languageType *> languages; // deleted, changed and new
    QVector<qint64> deletedAnswers;        // everything below a deleted question or category included
    QVector<qint64> deletedQuestions;
    QVector<qint64> deletedCategories;
    QList<const Category *> renamedCategories;
    QList<const Category *> newCategories;
    QList<const Question *> editedQuestions;
    QList<NewQuestion> newQuestions;
    QList<const Answer *> editedAnswers;
    QList<NewAnswer> newAnswers;
};

namespace BankConflicts {

// What to do about the conflicts a save finds.
enum class Choice
{
    WriteNothing, // any conflict stops the whole save: the plan is only its conflicts
    LeaveThemOut, // the edits in conflict are left out, the others written
    KeepSameNames // as LeaveThemOut, but a category or language of a name another program added too is
                  // written beside it
};

// Compares every stored row that the save would update or delete, and every element it would add under
// or beside, with what was loaded, and plans the save. To be run inside the save's write transaction, so
// that nothing changes between the plan and the writes. failure holds the engine's message when a read
// failed.
SavePlan plan(const QSqlDatabase &db, const UserDataBase &bank, Choice choice, QString &failure);

} // namespace BankConflicts
