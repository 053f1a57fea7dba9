#include "editor/model/bankconflicts.h"

#include "common/core/sqldialect.h"
#include "common/core/sqlfailure.h"
#include "editor/model/editorlog.h"
#include "editor/model/rowfingerprint.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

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
    QString text;
    Mine mine;
    quint64 loadedRows;
    quint64 loadedChildren;
    bool withChildren; // a deletion takes the children loaded, and no others
    // Elements below a marked one: their rows must be as loaded too, but the conflict is the marked one's.
    QList<const Check *> below;
};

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

// Every check the bank's changes need, and the ids to read per kind of element.
class Checks
{
public:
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
    static bool stored(qint64 id, int state) { return id >= 0 && state != New; }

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
        for (const Question &question : category.questions) {
            if (stored(question.id, question.state))
                addBelow(marked, question);
        }
    }

    void addDeletion(const Question &question)
    {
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
        if (category.state == Changed)
            add(Element::Category, category.id, firstText(category.texts), Mine::Edited, category.loadedRows,
                0, false);
        bool addsQuestions = false;
        for (const Question &question : category.questions) {
            addsQuestions = addsQuestions || question.state == New;
            addQuestion(question);
        }
        if (addsQuestions)
            add(Element::Category, category.id, firstText(category.texts), Mine::AddedTo, category.loadedRows,
                0, false);
    }

    void addQuestion(const Question &question)
    {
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

    std::vector<std::unique_ptr<Check>> m_checks;
    QSet<qint64> m_ids[4];
};

// Reads the rows of the checked elements, one pass over each table, through a temporary table of ids.
class StoredRows
{
public:
    StoredRows(const QSqlDatabase &db, const Checks &checks, QString &failure) : m_db(db), m_failure(failure)
    {
        if (!checks.ids(Element::Language).isEmpty()) {
            read(QStringLiteral("SELECT lang_id, country_code FROM lang"), [this](const RowReader &row) {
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
                     category.rows += RowFingerprint('C').value();
                 });
            read(QStringLiteral(
                     "SELECT category_id, lang_id, category_text FROM category_lang WHERE category_id IN %1"),
                 [this](const RowReader &row) { addText(Element::Category, row, false); });
            read(QStringLiteral("SELECT category_id, question_id FROM question WHERE category_id IN %1"),
                 [this](const RowReader &row) {
                     at(Element::Category, row.integer(0)).children +=
                         RowFingerprint('N').add(row.integer(1)).value();
                 });
        }
        if (fillIds(checks.ids(Element::Question))) {
            read(QStringLiteral("SELECT question_id, category_id FROM question WHERE question_id IN %1"),
                 [this](const RowReader &row) {
                     Stored &question = at(Element::Question, row.integer(0));
                     question.exists = true;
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
                     answer.rows += RowFingerprint('A').add(row.integer(1)).add(row.text(2)).value();
                 });
            read(QStringLiteral("SELECT answer_id, lang_id, answer_text, explanation_text FROM answer_lang "
                                "WHERE answer_id IN %1"),
                 [this](const RowReader &row) { addText(Element::Answer, row, true); });
        }
    }

    Stored of(Element element, qint64 id) const { return m_stored[int(element)].value(id); }

private:
    Stored &at(Element element, qint64 id) { return m_stored[int(element)][id]; }

    void addText(Element element, const RowReader &row, bool withExplanation)
    {
        Stored &stored = at(element, row.integer(0));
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
        if (m_failure.isEmpty())
            m_failure = errorSentence(query.lastError());
        return false;
    }

    // The ids into the temporary table the reads name; false when there are none.
    bool fillIds(const QSet<qint64> &ids)
    {
        if (ids.isEmpty())
            return false;
        QSqlQuery query(m_db);
        run(query, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS checked_ids (id INTEGER PRIMARY KEY)"));
        const QString checked = SqlDialect::of(m_db).temporaryTable(QStringLiteral("checked_ids"));
        run(query, QStringLiteral("DELETE FROM %1").arg(checked));
        query.prepare(QStringLiteral("INSERT INTO %1 (id) VALUES (?)").arg(checked));
        for (qint64 id : ids) {
            query.addBindValue(id);
            if (!query.exec() && m_failure.isEmpty()) {
                logSqlFailure(editorSqlLog(), query.lastQuery(), query.lastError());
                m_failure = errorSentence(query.lastError());
            }
        }
        return true;
    }

    template <class Use> void read(const QString &statement, Use use)
    {
        const QString sql =
            statement.arg(QStringLiteral("(SELECT id FROM %1)")
                              .arg(SqlDialect::of(m_db).temporaryTable(QStringLiteral("checked_ids"))));
        RowReader rows(m_db, sql);
        while (rows.next())
            use(rows);
        if (rows.failed()) {
            logSqlFailure(editorSqlLog(), sql, rows.lastError());
            if (m_failure.isEmpty())
                m_failure = errorSentence(rows.lastError());
        }
    }

    const QSqlDatabase &m_db;
    QString &m_failure;
    QHash<qint64, Stored> m_stored[4];
};

// What the other program did to a checked element, if anything.
std::optional<Theirs> theirs(const Check &check, const StoredRows &stored)
{
    const Stored now = stored.of(check.element, check.id);
    if (!now.exists)
        return Theirs::Deleted;
    if (now.rows != check.loadedRows)
        return Theirs::Changed;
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
        break;
    }
    return QCoreApplication::translate("BankConflict", "added, removed or changed something in it");
}

QString BankConflict::mineText() const
{
    switch (mine) {
    case Mine::Edited:
        return QCoreApplication::translate("BankConflict", "you edited it");
    case Mine::MarkedForDeletion:
        return QCoreApplication::translate("BankConflict", "you marked it for deletion");
    case Mine::AddedTo:
        break;
    }
    return QCoreApplication::translate("BankConflict", "you added to it");
}

QString BankConflict::describe() const
{
    return QCoreApplication::translate("BankConflict", "%1: another program %2; %3.")
        .arg(elementName(), theirsText(), mineText());
}

namespace BankConflicts {

QList<BankConflict> find(const QSqlDatabase &db, const UserDataBase &bank, QString &failure)
{
    const Checks checks(bank);
    QList<BankConflict> conflicts;
    if (checks.all().empty())
        return conflicts;
    const StoredRows stored(db, checks, failure);
    QSet<const Check *> below;
    for (const auto &check : checks.all()) {
        for (const Check *other : check->below)
            below.insert(other);
    }
    for (const auto &check : checks.all()) {
        if (below.contains(check.get()))
            continue;
        std::optional<Theirs> found = theirs(*check, stored);
        for (int i = 0; !found && i < check->below.size(); ++i) {
            if (theirs(*check->below.at(i), stored))
                found = Theirs::ChangedContent;
        }
        if (found)
            conflicts.append({check->element, check->id, check->text, *found, check->mine});
    }
    return conflicts;
}

} // namespace BankConflicts

ConflictSkips::ConflictSkips(const QList<BankConflict> &conflicts)
{
    for (const BankConflict &conflict : conflicts)
        m_skipped.insert({conflict.id, kind(conflict.element, conflict.mine)});
}
