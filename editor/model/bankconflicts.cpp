// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankconflicts.h"

#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "editor/model/editorlog.h"
#include "editor/model/rowfingerprint.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Element = BankConflict::Element;
using Mine = BankConflict::Mine;
using Theirs = BankConflict::Theirs;

// One element whose stored rows are compared: what was loaded, and what the file holds now.
struct Check
{
    Element element;
    qint64 id;
    // Shown in the conflict; empty for checks below a marked element, as those are not reported
    // themselves.
    QString text;
    Mine mine;
    // Fingerprint of the element's own rows at load; loadedChildren is the same for its links to
    // what lies directly below.
    quint64 loadedRows;
    quint64 loadedChildren;
    bool withChildren; // a deletion takes the children loaded, and no others
    // Elements below a marked one: their rows must be as loaded too, but the conflict is the marked one's.
    QList<const Check *> below;
};

// Sums of row fingerprints, so the order in which the database returns rows does not matter, and
// overflow just wraps. An element with no row found keeps exists false.
struct Stored
{
    bool exists = false;
    quint64 rows = 0;
    quint64 children = 0;
};

QString firstText(const LanguageTexts &texts)
{
    return texts.isEmpty() ? QString() : texts.text(0);
}

// Every row of a statement to use; a failure is logged and the first one kept in failure.
template <class Use>
void readEach(const QSqlDatabase &db, const QString &statement, QString &failure, Use use)
{
    RowReader rows(db, statement);
    while (rows.next())
        use(rows);
    // Rows read before the failure have already gone to use, so what was gathered may be partial:
    // callers have to look at failure before relying on it.
    if (rows.failed()) {
        logSqlFailure(editorSqlLog(), statement, rows.lastError());
        if (failure.isEmpty())
            failure = errorSentence(rows.lastError());
    }
}

// Every check the bank's changes need, and the ids to read per kind of element.
class Checks
{
public:
    // Unchanged elements get no check of their own unless something is added to them or a marked
    // element lies above. New languages and categories have no stored row to compare;
    // AddedElsewhere looks for their names instead.
    explicit Checks(const UserDataBase &bank)
    {
        for (const languageType &language : bank.languages) {
            if (language.state == Changed || language.state == Deleted)
                add(Element::Language, language.id, language.countryCode,
                    language.state == Deleted ? Mine::MarkedForDeletion : Mine::Edited, language.loadedRows,
                    0, false);
        }
        for (const Category &category : bank.categories)
            addCategory(category);
    }

    const std::vector<std::unique_ptr<Check>> &all() const { return m_checks; }
    const QSet<qint64> &ids(Element element) const { return m_ids[int(element)]; }

private:
    // A negative id means no row in the file yet, so there is nothing to compare.
    static bool stored(qint64 id, int state) { return id >= 0 && state != New; }

    // One element may get two checks, say Edited and AddedTo; its id is still read once, because
    // the ids are a set. The returned pointer is owned by m_checks.
    Check *add(Element element, qint64 id, const QString &text, Mine mine, quint64 rows, quint64 children,
               bool withChildren)
    {
        m_checks.push_back(
            std::make_unique<Check>(Check{element, id, text, mine, rows, children, withChildren, {}}));
        m_ids[int(element)].insert(id);
        return m_checks.back().get();
    }

    // A marked element with everything loaded below it.
    void addDeletion(const Category &category)
    {
        Check *marked = add(Element::Category, category.id, firstText(category.texts),
                            Mine::MarkedForDeletion, category.loadedRows, category.loadedChildren, true);
        // Goes through the questions whatever their own state, since the deletion takes them all.
        // New ones are left out, as no row of theirs is in the file.
        for (const Question &question : category.questions) {
            if (stored(question.id, question.state))
                addBelow(marked, question);
        }
    }

    void addDeletion(const Question &question)
    {
        // Unlike an edit, a deletion also compares the links: an answer another program added to
        // the question would otherwise be lost unseen.
        Check *marked = add(Element::Question, question.id, firstText(question.texts),
                            Mine::MarkedForDeletion, question.loadedRows, question.loadedChildren, true);
        for (const Answer &answer : question.answers) {
            if (stored(answer.id, answer.state))
                marked->below.append(add(Element::Answer, answer.id, QString(), Mine::MarkedForDeletion,
                                         answer.loadedRows, 0, false));
        }
    }

    void addBelow(Check *marked, const Question &question)
    {
        const Check *below = add(Element::Question, question.id, QString(), Mine::MarkedForDeletion,
                                 question.loadedRows, question.loadedChildren, true);
        // The list is flat: questions and their answers both hang directly on the marked category,
        // so one loop reaches everything below it.
        marked->below.append(below);
        for (const Answer &answer : question.answers) {
            if (stored(answer.id, answer.state))
                marked->below.append(add(Element::Answer, answer.id, QString(), Mine::MarkedForDeletion,
                                         answer.loadedRows, 0, false));
        }
    }

    void addCategory(const Category &category)
    {
        if (!stored(category.id, category.state))
            return; // a new category holds nothing that another program could have touched
        if (category.state == Deleted) {
            addDeletion(category);
            return;
        }
        // Compares the category's own rows only. Another program adding questions does not clash
        // with a new name.
        if (category.state == Changed)
            add(Element::Category, category.id, firstText(category.texts), Mine::Edited, category.loadedRows,
                0, false);
        bool addsQuestions = false;
        for (const Question &question : category.questions) {
            addsQuestions = addsQuestions || question.state == New;
            addQuestion(question);
        }
        // Adding needs the category to be still there and still the same one, so its own rows are
        // compared though nothing in them is edited. A category 7 that was renamed and got a new
        // question has two checks; if another program deleted it, both become conflicts, and the
        // plan drops the rename and the new question separately.
        if (addsQuestions)
            add(Element::Category, category.id, firstText(category.texts), Mine::AddedTo, category.loadedRows,
                0, false);
    }

    void addQuestion(const Question &question)
    {
        // Nothing below a new question is looked at either: its answers are written along with it.
        if (!stored(question.id, question.state))
            return;
        if (question.state == Deleted) {
            addDeletion(question);
            return;
        }
        if (question.state == Changed)
            add(Element::Question, question.id, firstText(question.texts), Mine::Edited, question.loadedRows,
                0, false);
        bool addsAnswers = false;
        for (const Answer &answer : question.answers) {
            addsAnswers = addsAnswers || answer.state == New;
            // New answers are covered by the check on their question below, unchanged ones are not
            // written.
            if (!stored(answer.id, answer.state) || answer.state == Unchanged)
                continue;
            add(Element::Answer, answer.id, firstText(answer.texts),
                answer.state == Deleted ? Mine::MarkedForDeletion : Mine::Edited, answer.loadedRows, 0,
                false);
        }
        if (addsAnswers)
            add(Element::Question, question.id, firstText(question.texts), Mine::AddedTo, question.loadedRows,
                0, false);
    }

    // Held by pointer so that a Check keeps its address while the vector grows; the below lists
    // and the pointers add returns depend on it.
    std::vector<std::unique_ptr<Check>> m_checks;
    // One set for each kind, indexed by Element's value, which must stay below 4.
    QSet<qint64> m_ids[4];
};

// Reads the rows of the checked elements, one pass over each table, through a temporary table of ids.
class StoredRows
{
public:
    StoredRows(const QSqlDatabase &db, const Checks &checks, QString &failure) : m_db(db), m_failure(failure)
    {
        // The kinds share one temporary table that fillIds empties, so the reads for one kind must
        // finish before the next is filled. Each fingerprint has to use the same letter and
        // columns as the one made at load, or untouched rows would seem changed.
        if (fillIds(checks.ids(Element::Language))) {
            read(QStringLiteral("SELECT lang_id, country_code FROM lang WHERE lang_id IN %1"),
                 [this](const RowReader &row) {
                     Stored &language = at(Element::Language, row.integer(0));
                     language.exists = true;
                     language.rows += RowFingerprint('G').add(row.text(1)).value();
                 });
        }
        if (fillIds(checks.ids(Element::Category))) {
            read(QStringLiteral("SELECT category_id FROM category WHERE category_id IN %1"),
                 [this](const RowReader &row) {
                     Stored &category = at(Element::Category, row.integer(0));
                     category.exists = true;
                     // The row adds a fixed value, having no column to compare but its id; the
                     // names come from category_lang in the next read.
                     category.rows += RowFingerprint('C').value();
                 });
            read(QStringLiteral(
                     "SELECT category_id, lang_id, category_text FROM category_lang WHERE category_id IN %1"),
                 [this](const RowReader &row) { addText(Element::Category, row, false); });
            read(QStringLiteral("SELECT category_id, question_id FROM question WHERE category_id IN %1"),
                 [this](const RowReader &row) {
                     // Only the ids of the questions count here. A changed question text shows in
                     // that question's own rows, which a deletion checks through below.
                     at(Element::Category, row.integer(0)).children +=
                         RowFingerprint('N').add(row.integer(1)).value();
                 });
        }
        if (fillIds(checks.ids(Element::Question))) {
            read(QStringLiteral("SELECT question_id, category_id FROM question WHERE question_id IN %1"),
                 [this](const RowReader &row) {
                     Stored &question = at(Element::Question, row.integer(0));
                     question.exists = true;
                     // The category is part of the fingerprint, so a question moved elsewhere
                     // counts as changed.
                     question.rows += RowFingerprint('Q').add(row.integer(1)).value();
                 });
            read(QStringLiteral(
                     "SELECT question_id, lang_id, question_text FROM question_lang WHERE question_id IN %1"),
                 [this](const RowReader &row) { addText(Element::Question, row, false); });
            read(QStringLiteral("SELECT question_id, answer_id FROM question_answer WHERE question_id IN %1"),
                 [this](const RowReader &row) {
                     at(Element::Question, row.integer(0)).children +=
                         RowFingerprint('L').add(row.integer(1)).value();
                 });
        }
        if (fillIds(checks.ids(Element::Answer))) {
            // An answer's row is its texts and its links: one that lost both is gone.
            read(QStringLiteral(
                     "SELECT answer_id, question_id, is_True FROM question_answer WHERE answer_id IN %1"),
                 [this](const RowReader &row) {
                     Stored &answer = at(Element::Answer, row.integer(0));
                     answer.exists = true;
                     // One value for each link, so a link added, removed or switched between right
                     // and wrong changes the sum.
                     answer.rows += RowFingerprint('A').add(row.integer(1)).add(row.text(2)).value();
                 });
            read(QStringLiteral("SELECT answer_id, lang_id, answer_text, explanation_text FROM answer_lang "
                                "WHERE answer_id IN %1"),
                 [this](const RowReader &row) { addText(Element::Answer, row, true); });
        }
    }

    // Looks up without inserting: an id that no read came across gives an empty Stored, which
    // theirs() takes as deleted.
    Stored of(Element element, qint64 id) const { return m_stored[int(element)].value(id); }

private:
    // Creates the entry on first use, so the reads of one element may come in any order and add to
    // the same sums.
    Stored &at(Element element, qint64 id) { return m_stored[int(element)][id]; }

    void addText(Element element, const RowReader &row, bool withExplanation)
    {
        Stored &stored = at(element, row.integer(0));
        // Text rows alone prove that an answer exists, but not a category or question, which have
        // a row of their own: left-over texts of a deleted category must not make it seem present.
        stored.exists = stored.exists || element == Element::Answer;
        RowFingerprint text('T');
        text.add(row.integer(1)).add(row.text(2));
        if (withExplanation)
            text.add(row.text(3));
        stored.rows += text.value();
    }

    bool run(QSqlQuery &query, const QString &statement)
    {
        if (query.exec(statement))
            return true;
        logSqlFailure(editorSqlLog(), statement, query.lastError());
        // Only the first failure is kept. The reading goes on after it, but plan() then stops
        // before it lists anything to write.
        if (m_failure.isEmpty())
            m_failure = errorSentence(query.lastError());
        return false;
    }

    // The ids into the temporary table the reads name; false when there are none.
    bool fillIds(const QSet<qint64> &ids)
    {
        // With no ids of this kind the caller skips its reads, and no temporary table is made for
        // it.
        if (ids.isEmpty())
            return false;
        QSqlQuery query(m_db);
        run(query, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS checked_ids (id INTEGER PRIMARY KEY)"));
        const QString checked = SqlDialect::of(m_db).temporaryTable(QStringLiteral("checked_ids"));
        // The table stays on the connection between calls, so ids of the previous kind or an
        // earlier save must go first.
        run(query, QStringLiteral("DELETE FROM %1").arg(checked));
        query.prepare(QStringLiteral("INSERT INTO %1 (id) VALUES (?)").arg(checked));
        for (qint64 id : ids) {
            query.addBindValue(id);
            // exec() stands first in the condition, so each insert is tried even after a failure,
            // while only the first one is logged.
            if (!query.exec() && m_failure.isEmpty()) {
                logSqlFailure(editorSqlLog(), query.lastQuery(), query.lastError());
                m_failure = errorSentence(query.lastError());
            }
        }
        return true;
    }

    template <class Use> void read(const QString &statement, Use use)
    {
        // The inner arg() puts in the table's name and the result then replaces the statement's
        // %1, giving "IN (SELECT id FROM ...)". The statement keeps its length however many ids
        // are checked.
        readEach(m_db,
                 statement.arg(QStringLiteral("(SELECT id FROM %1)")
                                   .arg(SqlDialect::of(m_db).temporaryTable(QStringLiteral("checked_ids")))),
                 m_failure, use);
    }

    // References to the constructor's arguments, so this object must not outlive them.
    const QSqlDatabase &m_db;
    QString &m_failure;
    QHash<qint64, Stored> m_stored[4];
};

// The categories and languages that other programs added since the load, by name: what a new one of
// the bank would stand beside.
class AddedElsewhere
{
public:
    AddedElsewhere(const QSqlDatabase &db, const UserDataBase &bank, QString &failure)
    {
        QSet<qint64> loadedLanguages;
        QSet<qint64> loadedCategories;
        bool addsLanguage = false;
        bool addsCategory = false;
        for (const languageType &language : bank.languages) {
            addsLanguage = addsLanguage || language.state == New;
            // Languages marked for deletion are included: they were known at load and must not
            // pass for another program's.
            loadedLanguages.insert(language.id);
        }
        for (const Category &category : bank.categories) {
            addsCategory = addsCategory || category.state == New;
            loadedCategories.insert(category.id);
        }
        // The tables are read only when the bank adds something of that kind, since nothing else
        // asks for the names.
        if (addsLanguage) {
            readEach(db, QStringLiteral("SELECT lang_id, country_code FROM lang"), failure,
                     [&](const RowReader &row) {
                         // Codes are put in upper case here and in hasCode, so "en" meets "EN".
                         // Category names are compared exactly.
                         if (!loadedLanguages.contains(row.integer(0)))
                             m_codes.insert(row.text(1).toString().toUpper());
                     });
        }
        if (addsCategory) {
            readEach(db, QStringLiteral("SELECT category_id, lang_id, category_text FROM category_lang"),
                     failure, [&](const RowReader &row) {
                         if (!loadedCategories.contains(row.integer(0)))
                             m_names.insert({row.integer(1), row.text(2).toString()});
                     });
        }
    }

    bool hasCode(const QString &code) const { return m_codes.contains(code.toUpper()); }
    // Whether one of the names, language by language, is taken; a text the load filled in is no name.
    bool hasName(const LanguageTexts &texts) const
    {
        for (int i = 0; i < texts.size(); ++i) {
            const QString name = texts.text(i);
            // Without the filler test, two categories lacking a translation would seem to share a
            // name. A match in one language is enough, but it must be the same language: a name
            // taken in another does not count.
            if (!name.trimmed().isEmpty() && name != QLatin1String(" SAMPLE TEXT ") &&
                m_names.contains({texts.langId(i), name}))
                return true;
        }
        return false;
    }

private:
    QSet<QString> m_codes;
    QSet<QPair<qint64, QString>> m_names;
};

// What the other program did to a checked element, if anything.
std::optional<Theirs> theirs(const Check &check, const StoredRows &stored)
{
    const Stored now = stored.of(check.element, check.id);
    // Tested before the fingerprints: a vanished element has a sum of 0 and would otherwise be
    // reported as changed.
    if (!now.exists)
        return Theirs::Deleted;
    if (now.rows != check.loadedRows)
        return Theirs::Changed;
    // Comes last, so a change to the element itself is named rather than one in its content.
    // Skipped for edits and additions, whose loadedChildren is just 0.
    if (check.withChildren && now.children != check.loadedChildren)
        return Theirs::ChangedContent;
    return std::nullopt;
}

} // namespace

QString BankConflict::elementName() const
{
    QString kind;
    switch (element) {
    case Element::Language:
        kind = QCoreApplication::translate("BankConflict", "Language");
        break;
    case Element::Category:
        kind = QCoreApplication::translate("BankConflict", "Category");
        break;
    case Element::Question:
        kind = QCoreApplication::translate("BankConflict", "Question");
        break;
    case Element::Answer:
        kind = QCoreApplication::translate("BankConflict", "Answer");
        break;
    }
    // A new element has no id yet.
    if (id < 0)
        return QStringLiteral("%1 \"%2\"").arg(kind, text);
    // The text goes in last, so a "%1" or "%2" inside it is not taken for a placeholder.
    return QStringLiteral("%1 %2 \"%3\"").arg(kind).arg(id).arg(text);
}

QString BankConflict::theirsText() const
{
    switch (theirs) {
    case Theirs::Deleted:
        return QCoreApplication::translate("BankConflict", "deleted it");
    case Theirs::Changed:
        return QCoreApplication::translate("BankConflict", "changed it, or gave its id to another");
    case Theirs::ChangedContent:
        return QCoreApplication::translate("BankConflict", "added, removed or changed something in it");
    case Theirs::AddedSameName:
        break;
    }
    // Reached by AddedSameName; standing after the switch, it also gives a value outside the enum
    // a text.
    return QCoreApplication::translate("BankConflict", "added an element of the same name");
}

QString BankConflict::mineText() const
{
    switch (mine) {
    case Mine::Edited:
        return QCoreApplication::translate("BankConflict", "you edited it");
    case Mine::MarkedForDeletion:
        return QCoreApplication::translate("BankConflict", "you marked it for deletion");
    case Mine::AddedTo:
        return QCoreApplication::translate("BankConflict", "you added to it");
    case Mine::Added:
        break;
    }
    return QCoreApplication::translate("BankConflict", "you added it");
}

QString BankConflict::describe() const
{
    // The three texts are put in by one arg() call, so a "%2" in an element's text stays as it is.
    // A result is: Question 12 "2+2?": another program deleted it; you edited it.
    return QCoreApplication::translate("BankConflict", "%1: another program %2; %3.")
        .arg(elementName(), theirsText(), mineText());
}

namespace {

// The edits a plan leaves out: those its conflicts name, and for a deletion everything below it.
class LeftOut
{
public:
    explicit LeftOut(const QList<BankConflict> &conflicts)
    {
        // New elements all have the id -1 here, so this set cannot tell them apart; the planner
        // looks them up by text.
        for (const BankConflict &conflict : conflicts)
            m_edits.insert({conflict.id, kind(conflict.element, conflict.mine)});
    }

    bool contains(Element element, qint64 id, Mine mine) const
    {
        return m_edits.contains({id, kind(element, mine)});
    }

private:
    // Packs both values into one number, which stays unique while Mine's values are below 8:
    // element 2 with mine 1 gives 17. An element can thus lose its edit and still take additions.
    static int kind(Element element, Mine mine) { return 8 * int(element) + int(mine); }

    QSet<QPair<qint64, int>> m_edits;
};

QList<BankConflict> findConflicts(const QSqlDatabase &db, const UserDataBase &bank, QString &failure)
{
    QList<BankConflict> conflicts;
    const Checks checks(bank);
    if (!checks.all().empty()) {
        const StoredRows stored(db, checks, failure);
        // Collected first, because a check below a marked element must not be reported on its own,
        // only through the marked one.
        QSet<const Check *> below;
        for (const auto &check : checks.all()) {
            for (const Check *other : check->below)
                below.insert(other);
        }
        for (const auto &check : checks.all()) {
            if (below.contains(check.get()))
                continue;
            std::optional<Theirs> found = theirs(*check, stored);
            // Stops at the first difference. If category 7 is marked and another program edited an
            // answer in it, the category's rows and links still match, but the answer's do not, so
            // category 7 is reported with ChangedContent.
            for (int i = 0; !found && i < check->below.size(); ++i) {
                if (theirs(*check->below.at(i), stored))
                    found = Theirs::ChangedContent;
            }
            if (found)
                conflicts.append({check->element, check->id, check->text, *found, check->mine});
        }
    }
    // Runs even when there are no checks, as a bank may hold nothing but new elements.
    const AddedElsewhere added(db, bank, failure);
    for (const languageType &language : bank.languages) {
        if (language.state == New && added.hasCode(language.countryCode))
            conflicts.append(
                {Element::Language, -1, language.countryCode, Theirs::AddedSameName, Mine::Added});
    }
    for (const Category &category : bank.categories) {
        if (category.state == New && added.hasName(category.texts))
            conflicts.append(
                {Element::Category, -1, firstText(category.texts), Theirs::AddedSameName, Mine::Added});
    }
    return conflicts;
}

class Planner
{
public:
    // Does the whole planning. The plan's conflicts must be filled in before, and its lists get
    // pointers into the bank, so the bank must stay alive and unchanged while the plan is used.
    Planner(const UserDataBase &bank, const LeftOut &leftOut, SavePlan &plan)
        : m_leftOut(leftOut), m_plan(plan)
    {
        for (const languageType &language : bank.languages)
            planLanguage(language);
        for (const Category &category : bank.categories)
            planDeletions(category);
        for (const Category &category : bank.categories)
            planWrites(category, bank.languages.size());
    }

private:
    void planLanguage(const languageType &language)
    {
        // Edits and deletions are looked up by id; a new language goes by its code in the next
        // test.
        if (language.state == Unchanged || m_leftOut.contains(Element::Language, language.id, Mine::Edited) ||
            m_leftOut.contains(Element::Language, language.id, Mine::MarkedForDeletion))
            return;
        if (language.state == New && leftOutAdded(Element::Language, language.countryCode))
            return;
        m_plan.languages.append(&language);
    }

    // A new category or language of a name another program added too, left out: ids cannot tell them.
    bool leftOutAdded(Element element, const QString &text) const
    {
        for (const BankConflict &conflict : m_plan.conflicts) {
            if (conflict.element == element && conflict.mine == Mine::Added && conflict.text == text)
                return true;
        }
        return false;
    }

    // Marked and not in conflict; a marked element in conflict stays in the file.
    bool deletes(Element element, int state, qint64 id) const
    {
        return state == Deleted && !m_leftOut.contains(element, id, Mine::MarkedForDeletion);
    }

    void planDeletions(const Category &category)
    {
        if (category.state == Deleted && !deletes(Element::Category, category.state, category.id))
            return; // a deletion in conflict keeps everything below it
        const bool categoryDeleted = category.state == Deleted;
        for (const Question &question : category.questions) {
            // A question in conflict is kept with all its answers. Under a category being deleted
            // this is not asked, as changes below were already counted as the category's conflict.
            if (!categoryDeleted && question.state == Deleted &&
                !deletes(Element::Question, question.state, question.id))
                continue;
            const bool questionDeleted = categoryDeleted || question.state == Deleted;
            for (const Answer &answer : question.answers) {
                // Under a deleted question every answer goes, whatever its own state; under a kept
                // one, only those marked and not in conflict.
                if (questionDeleted || deletes(Element::Answer, answer.state, answer.id))
                    m_plan.deletedAnswers.append(answer.id);
            }
            if (questionDeleted)
                m_plan.deletedQuestions.append(question.id);
        }
        if (categoryDeleted)
            m_plan.deletedCategories.append(category.id);
    }

    void planWrites(const Category &category, int languageCount)
    {
        // Holds also when the deletion is left out for a conflict: edits below a marked category
        // are not written, and were not checked as edits either.
        if (category.state == Deleted)
            return;
        if (category.state == New && leftOutAdded(Element::Category, firstText(category.texts)))
            return; // dropped whole, with what was added under it
        if (category.state == Changed && languageCount >= category.texts.size() &&
            !m_leftOut.contains(Element::Category, category.id, Mine::Edited))
            m_plan.renamedCategories.append(&category);
        if (category.state == New)
            m_plan.newCategories.append(&category);
        // A conflict on adding holds back the new questions only; edits to the stored ones are
        // judged one by one. A new category cannot match, since its conflict is Added, not
        // AddedTo.
        const bool questionsAdded = !m_leftOut.contains(Element::Category, category.id, Mine::AddedTo);
        for (const Question &question : category.questions) {
            if (question.state == Deleted || (question.state == New && !questionsAdded))
                continue;
            if (question.state == Changed &&
                !m_leftOut.contains(Element::Question, question.id, Mine::Edited))
                m_plan.editedQuestions.append(&question);
            if (question.state == New)
                m_plan.newQuestions.append({&question, category.state == New ? &category : nullptr});
            const bool answersAdded = !m_leftOut.contains(Element::Question, question.id, Mine::AddedTo);
            for (const Answer &answer : question.answers) {
                if (answer.state == Changed && !m_leftOut.contains(Element::Answer, answer.id, Mine::Edited))
                    m_plan.editedAnswers.append(&answer);
                // Answers follow the same rule one level down: held back when adding to their
                // question conflicts, and paired with the question only when that is new.
                if (answer.state == New && answersAdded)
                    m_plan.newAnswers.append({&answer, question.state == New ? &question : nullptr});
            }
        }
    }

    // Both are references held for the time of the constructor's work; conflicts are read from the
    // plan while its other lists are filled.
    const LeftOut &m_leftOut;
    SavePlan &m_plan;
};

} // namespace

namespace BankConflicts {

// Compares the bank with the file, then lists the writes that no conflict holds back; it does not
// write bank data itself. The failure text must be empty on entry, since one left from earlier
// ends the planning just as a new one does.
SavePlan plan(const QSqlDatabase &db, const UserDataBase &bank, Choice choice, QString &failure)
{
    SavePlan plan;
    plan.conflicts = findConflicts(db, bank, failure);
    // Returns with the conflicts but no writes listed. After a failure the conflicts may be
    // incomplete, so the caller must look at failure too. WriteNothing without a conflict goes on
    // and plans everything.
    if (!failure.isEmpty() || (choice == Choice::WriteNothing && !plan.conflicts.isEmpty()))
        return plan;
    // Has to come before LeftOut and Planner, which both read the conflicts: one still listed
    // would keep the new element out. Other kinds of conflict stay and still hold their edits
    // back.
    if (choice == Choice::KeepSameNames) {
        // Chosen to stand beside the other: no longer a conflict.
        plan.conflicts.erase(std::remove_if(plan.conflicts.begin(), plan.conflicts.end(),
                                            [](const BankConflict &conflict) {
                                                return conflict.theirs == Theirs::AddedSameName;
                                            }),
                             plan.conflicts.end());
    }
    const LeftOut leftOut(plan.conflicts);
    // The temporary does its work in the constructor and leaves the result in plan.
    Planner(bank, leftOut, plan);
    return plan;
}

} // namespace BankConflicts
