#pragma once

#include "editor/model/userdatabase.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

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
        Deleted,       // its row is gone
        Changed,       // its rows differ from the loaded ones: edited, or its id given to another
        ChangedContent // questions or answers under it were added, removed or changed
    };
    enum class Mine
    {
        Edited,
        MarkedForDeletion,
        AddedTo // new questions or answers under it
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

namespace BankConflicts {

// The conflicts of the bank's changes with the file as it is now: every stored row that the save would
// update or delete, and every element it would add under, compared with what was loaded. To be run
// inside the save's write transaction, so that nothing changes between the check and the writes.
// failure holds SQLite's message when a read failed.
QList<BankConflict> find(const QSqlDatabase &db, const UserDataBase &bank, QString &failure);

} // namespace BankConflicts

// What a save leaves alone because of conflicts: the edits they name, and for a deletion everything
// below the element.
class ConflictSkips
{
public:
    ConflictSkips() = default;
    explicit ConflictSkips(const QList<BankConflict> &conflicts);

    bool skips(BankConflict::Element element, qint64 id, BankConflict::Mine mine) const
    {
        return m_skipped.contains({id, kind(element, mine)});
    }

private:
    static int kind(BankConflict::Element element, BankConflict::Mine mine)
    {
        return 4 * int(element) + int(mine);
    }

    QSet<QPair<qint64, int>> m_skipped;
};
