// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/banksaver.h"

#include "common/core/responsetables.h"
#include "common/core/sqldialect.h"
#include "common/core/transactionguard.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Turns the pending changes of an edited bank into SQL, all inside one transaction. save() opens
// the transaction, has the plan worked out under it and hands that plan to writePlan(), which goes
// through languages, deletions, updates and inserts in that order. Writes go through run(), which
// keeps the engine's message in m_failure and returns false; each caller passes the false straight
// up, so the first failure ends the save without a commit. The ids of new rows are collected along
// the way, because questions and answers written later need those of their parents.
QString truthText(bool isTrue)
{
    return isTrue ? QStringLiteral("true") : QStringLiteral("false");
}

// The explanation in the text's language: texts and explanations are paired by language, never by
// position, so that an explanation cannot land under another language.
QByteArray explanationFor(const Answer &answer, qint64 langId)
{
    const int index = answer.explanations.indexOf(langId);
    return index >= 0 ? answer.explanations.utf8View(index) : QByteArrayLiteral("SAMPLE TEXT");
}

// An element's texts go into their table one row per language.
QString textInsert(BankTable textTable)
{
    // Relies on the column order of the table's shape: position 0 is the element's id and position
    // 2 the text. updateTexts() reads the same positions, so a change of that order affects both.
    const BankTableShape &table = bankTable(textTable);
    return QStringLiteral("INSERT INTO %1 (%2, lang_id, %3) VALUES (?, ?, ?)")
        .arg(table.name, table.columns.at(0), table.columns.at(2));
}

} // namespace

// The three element inserts come from the dialect, because insertRow() reads the new id back after
// running them. The text inserts need no id back and are plain statements.
BankSaver::Inserts::Inserts(const QSqlDatabase &db)
    : category(
          SqlDialect::of(db).insertWithNewId(QStringLiteral("category"), QStringLiteral("category_id"), {})),
      question(SqlDialect::of(db).insertWithNewId(QStringLiteral("question"), QStringLiteral("question_id"),
                                                  {QStringLiteral("category_id")})),
      answer(SqlDialect::of(db).insertWithNewId(QStringLiteral("answer"), QStringLiteral("answer_id"), {})),
      categoryTexts(textInsert(BankTable::CategoryText)), questionTexts(textInsert(BankTable::QuestionText))
{}

// Anything but CategoryText gets the question statement, so this must not be asked for answer
// texts: those share their row with an explanation and have their own insert in
// insertAnswerText().
const QString &BankSaver::Inserts::texts(BankTable textTable) const
{
    return textTable == BankTable::CategoryText ? categoryTexts : questionTexts;
}

BankSaver::BankSaver(const QSqlDatabase &db) : m_db(db), m_inserts(db), m_statements(db, editorSqlLog()) {}

BankSaver::Outcome BankSaver::save(const UserDataBase &bank, WorkProgress &progress,
                                   BankConflicts::Choice onConflict)
{
    // Of no known length while it waits for another program's lock and while it deletes.
    progress.startStep(progress.step(), 0);
    // Opened before the plan is made, so that the plan's reads and the writes that follow belong
    // to the same transaction. Each return before commit() leaves the undoing to this guard.
    TransactionGuard transaction(m_db, editorSqlLog());
    if (!transaction.isActive())
        return {transaction.errorText(), {}, false};

    Outcome outcome;
    const SavePlan plan = BankConflicts::plan(m_db, bank, onConflict, outcome.failure);
    outcome.conflicts = plan.conflicts;
    // Conflicts alone stop the save only under WriteNothing. Under another choice the save goes
    // on, and the outcome lists them next to written = true.
    if (!outcome.failure.isEmpty() ||
        (!outcome.conflicts.isEmpty() && onConflict == BankConflicts::Choice::WriteNothing))
        return outcome; // rolled back: nothing was written

    // advance() and writePlan() use this pointer without a check, so it has to be set before
    // writePlan() runs.
    m_progress = &progress;
    const bool written = writePlan(plan);
    // Done after success and failure alike, and before the commit: SQLite refuses to commit while
    // a write statement is still in progress.
    m_statements.finishAll();
    if (written && transaction.commit()) {
        outcome.written = true;
        return outcome;
    }
    // If every write succeeded, it was the commit that failed and the guard has the message;
    // otherwise run() or deleteRows() left it in m_failure.
    outcome.failure = written ? transaction.errorText() : m_failure;
    return outcome;
}

bool BankSaver::writePlan(const SavePlan &plan)
{
    for (const languageType *language : plan.languages) {
        if (!saveLanguage(*language))
            return false;
    }
    // The order matters in two ways. Answers go before questions and questions before categories,
    // and the chain of || stops at the first delete that fails. deleteResponses() has to come
    // directly after the questions, since deleting the categories fills the temporary table with
    // other ids.
    if (!deleteRows(plan.deletedAnswers, {{BankTable::AnswerText, QStringLiteral("answer_id")},
                                          {BankTable::Answer, QStringLiteral("answer_id")},
                                          {BankTable::QuestionAnswer, QStringLiteral("answer_id")}}) ||
        !deleteRows(plan.deletedQuestions, {{BankTable::QuestionText, QStringLiteral("question_id")},
                                            {BankTable::Question, QStringLiteral("question_id")}}) ||
        !deleteResponses(plan.deletedQuestions) ||
        !deleteRows(plan.deletedCategories, {{BankTable::CategoryText, QStringLiteral("category_id")},
                                             {BankTable::Category, QStringLiteral("category_id")}}))
        return false;

    // The length is known only now. Answers are not part of it: with 1 renamed category, 2 new
    // ones, 3 edited questions and 4 new ones the step counts to 10, and the answer loops below do
    // not advance it.
    m_progress->startStep(m_progress->step(), plan.renamedCategories.size() + plan.newCategories.size() +
                                                  plan.editedQuestions.size() + plan.newQuestions.size());
    for (const Category *category : plan.renamedCategories) {
        advance();
        if (!updateTexts(BankTable::CategoryText, category->id, category->texts))
            return false;
    }
    // New parents get their ids here, and their children are written with them.
    QHash<const Category *, qint64> newCategoryIds;
    for (const Category *category : plan.newCategories) {
        advance();
        // The subscript creates the entry and insertCategory() fills it through the reference. The
        // key is the category's address, the same pointer a new question carries as its
        // newCategory.
        if (!insertCategory(*category, newCategoryIds[category]))
            return false;
    }
    for (const Question *question : plan.editedQuestions) {
        advance();
        if (!updateTexts(BankTable::QuestionText, question->id, question->texts))
            return false;
    }
    QHash<const Question *, qint64> newQuestionIds;
    for (const SavePlan::NewQuestion &added : plan.newQuestions) {
        advance();
        // A null newCategory means that the parent already has a row, so the question's own
        // categoryId is valid. Otherwise that id is not one from the file, and the one collected
        // above is used.
        const qint64 categoryId =
            added.newCategory ? newCategoryIds.value(added.newCategory) : added.question->categoryId;
        if (!insertQuestion(*added.question, categoryId, newQuestionIds[added.question]))
            return false;
    }
    for (const Answer *answer : plan.editedAnswers) {
        if (!updateAnswer(*answer))
            return false;
    }
    // Runs last, because an answer may belong to a question inserted just above; its parent id is
    // chosen as for the questions.
    for (const SavePlan::NewAnswer &added : plan.newAnswers) {
        const qint64 questionId =
            added.newQuestion ? newQuestionIds.value(added.newQuestion) : added.answer->questionId;
        if (!insertAnswer(*added.answer, questionId))
            return false;
    }
    return true;
}

// Takes the values by copy so that it can replace null strings before binding them.
bool BankSaver::run(const QString &statement, QVariantList values)
{
    // An empty text is stored as '', however it came to be: the text columns take no NULL.
    for (QVariant &value : values) {
        if (value.userType() == QMetaType::QString && value.isNull())
            value = QStringLiteral("");
    }
    if (m_statements.run(statement, values))
        return true;
    m_failure = m_statements.lastError().text();
    return false;
}

// The statement must be one that yields a new id, and the id is read before anything else runs
// through m_statements. On failure newId keeps its value.
bool BankSaver::insertRow(const QString &statement, const QVariantList &values, qint64 &newId)
{
    if (!run(statement, values))
        return false;
    newId = m_statements.lastInsertId();
    return true;
}

bool BankSaver::saveLanguage(const languageType &language)
{
    switch (language.state) {
    case Deleted:
        // The language's texts go from all three tables before its own row does, so no text row is
        // left pointing to a missing language.
        for (BankTable textTable :
             {BankTable::CategoryText, BankTable::QuestionText, BankTable::AnswerText}) {
            if (!run(QStringLiteral("DELETE FROM %1 WHERE lang_id = ?").arg(bankTable(textTable).name),
                     {language.id}))
                return false;
        }
        return run(QStringLiteral("DELETE FROM lang WHERE lang_id = ?"), {language.id});
    case Changed:
        return run(QStringLiteral("UPDATE lang SET country_code = ? WHERE lang_id = ?"),
                   {language.countryCode, language.id});
    case New:
        // The language's id in the bank is not written; the file assigns its own.
        return run(QStringLiteral("INSERT INTO lang (country_code) VALUES (?)"), {language.countryCode});
    default:
        return true;
    }
}

// The tables have no index on these columns, so a delete per id would read the whole table each
// time; the ids go into a temporary table, and each table is read once.
bool BankSaver::deleteRows(const QVector<qint64> &ids, const QList<QPair<BankTable, QString>> &tables)
{
    // Returns before the temporary table is created, so with no ids the table may not exist at
    // all. deleteResponses() makes the same check before it reads from it.
    if (ids.isEmpty())
        return true;
    // A server prepares no CREATE: it runs once, as it is.
    QSqlQuery create(m_db);
    if (!create.exec(
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS deleted_ids (id INTEGER PRIMARY KEY)"))) {
        m_failure = create.lastError().text();
        return false;
    }
    const QString deleted = SqlDialect::of(m_db).temporaryTable(QStringLiteral("deleted_ids"));
    // The table lasts as long as the connection, so it can still hold the ids of an earlier call,
    // which would be deleted from the wrong tables.
    if (!run(QStringLiteral("DELETE FROM %1").arg(deleted), {}))
        return false;
    for (qint64 id : ids) {
        // An id listed twice is no error: 4, 4, 7 leaves the rows 4 and 7. For 500 ids and three
        // tables this makes 500 small inserts and three deletes.
        if (!run(QStringLiteral("INSERT INTO %1 (id) VALUES (?) ON CONFLICT DO NOTHING").arg(deleted), {id}))
            return false;
    }
    for (const auto &[table, column] : tables) {
        if (!run(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT id FROM %3)")
                     .arg(bankTable(table).name, column, deleted),
                 {}))
            return false;
    }
    return true;
}

// Right after deleteRows() of the questions, whose ids are still in its temporary table.
bool BankSaver::deleteResponses(const QVector<qint64> &questionIds)
{
    if (questionIds.isEmpty() || !ResponseTables::present(m_db))
        return true;
    const QString deleted = SqlDialect::of(m_db).temporaryTable(QStringLiteral("deleted_ids"));
    for (const QString &statement :
         ResponseTables::deleteForQuestions(QStringLiteral("SELECT id FROM %1").arg(deleted))) {
        if (!run(statement, {}))
            return false;
    }
    return true;
}

bool BankSaver::insertTexts(BankTable textTable, qint64 id, const LanguageTexts &texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        if (!run(m_inserts.texts(textTable), {id, texts.langId(i), texts.utf8View(i)}))
            return false;
    }
    return true;
}

// Texts without a row yet are inserted first; then every text is written over its row.
bool BankSaver::updateTexts(BankTable textTable, qint64 id, const LanguageTexts &texts)
{
    // Collects only the texts in state New, so that insertTexts() does not add a second row for a
    // language that already has one.
    LanguageTexts newTexts;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.state(i) == New)
            newTexts.append(texts.at(i));
    }
    if (!insertTexts(textTable, id, newTexts))
        return false;
    const BankTableShape &table = bankTable(textTable);
    const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND lang_id = ?")
                               .arg(table.name, table.columns.at(2), table.columns.at(0));
    // Also covers the rows just inserted, which get the same text again. An update that matches no
    // row is not an error.
    for (int i = 0; i < texts.size(); ++i) {
        if (!run(update, {texts.utf8View(i), id, texts.langId(i)}))
            return false;
    }
    return true;
}

bool BankSaver::insertAnswerText(qint64 answerId, const Answer &answer, int text)
{
    const qint64 langId = answer.texts.langId(text);
    return run(QStringLiteral("INSERT INTO answer_lang (answer_id, lang_id, answer_text, explanation_text) "
                              "VALUES (?, ?, ?, ?)"),
               {answerId, langId, answer.texts.utf8View(text), explanationFor(answer, langId)});
}

bool BankSaver::updateAnswer(const Answer &answer)
{
    // Missing rows are added only while every text has its explanation.
    if (answer.explanations.size() == answer.texts.size()) {
        for (int text = 0; text < answer.texts.size(); ++text) {
            const int explanation = answer.explanations.indexOf(answer.texts.langId(text));
            // Text and explanation share one row per language, so either of them being New marks
            // the row as missing. A language without an explanation gives index -1, and then the
            // text's state alone decides.
            const bool rowMissing = answer.texts.state(text) == New ||
                                    (explanation >= 0 && answer.explanations.state(explanation) == New);
            if (rowMissing && !insertAnswerText(answer.id, answer, text))
                return false;
        }
    }
    for (int i = 0; i < answer.texts.size(); ++i) {
        if (!run(QStringLiteral("UPDATE answer_lang SET answer_text = ? WHERE answer_id = ? AND lang_id = ?"),
                 {answer.texts.utf8View(i), answer.id, answer.texts.langId(i)}))
            return false;
    }
    // Walks the explanations by themselves, since their list can differ from the texts in length
    // and order; the language id finds the row.
    for (int i = 0; i < answer.explanations.size(); ++i) {
        if (!run(QStringLiteral(
                     "UPDATE answer_lang SET explanation_text = ? WHERE answer_id = ? AND lang_id = ?"),
                 {answer.explanations.utf8View(i), answer.id, answer.explanations.langId(i)}))
            return false;
    }
    // Whether an answer is right is stored with its link to the question, not in the answer's own
    // row, hence the two ids.
    return run(
        QStringLiteral("UPDATE question_answer SET is_True = ? WHERE answer_id = ? AND question_id = ?"),
        {truthText(answer.isTrue()), answer.id, answer.questionId});
}

bool BankSaver::insertCategory(const Category &category, qint64 &newId)
{
    // The && fixes the order: newId is set by the insert before it is passed on for the texts.
    return insertRow(m_inserts.category, {}, newId) &&
           insertTexts(BankTable::CategoryText, newId, category.texts);
}

bool BankSaver::insertQuestion(const Question &question, qint64 categoryId, qint64 &newId)
{
    return insertRow(m_inserts.question, {categoryId}, newId) &&
           insertTexts(BankTable::QuestionText, newId, question.texts);
}

bool BankSaver::insertAnswer(const Answer &answer, qint64 questionId)
{
    // The answer's row comes first because the link to the question and the text rows all need its
    // id.
    qint64 newId = 0;
    if (!insertRow(m_inserts.answer, {}, newId) ||
        !run(QStringLiteral("INSERT INTO question_answer (question_id, answer_id, is_True) VALUES (?, ?, ?)"),
             {questionId, newId, truthText(answer.isTrue())}))
        return false;
    for (int text = 0; text < answer.texts.size(); ++text) {
        if (!insertAnswerText(newId, answer, text))
            return false;
    }
    return true;
}
