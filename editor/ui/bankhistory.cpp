// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/bankhistory.h"

#include "editor/csv/bankmerge.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <memory>
#include <optional>

namespace {

// Keeps the undo steps of a bank, each a command that changes the bank through the history and
// holds what it needs to go back. Pushing a step runs its redo at once, so the methods that edit
// only build a step and push it; an added element is the exception, being in the bank already.
// Every step leaves the place to show and whether only fields changed in the history, and the
// signals sent afterwards read them from there. Edits of one element in the same session melt into
// one step.
constexpr int elementStepId = 1;
constexpr int longestNamedText = 40;

// What the step names of an element say, by level: category, question, answer.
const char *const editNames[] = {QT_TRANSLATE_NOOP("BankHistory", "edit of category \"%1\""),
                                 QT_TRANSLATE_NOOP("BankHistory", "edit of question \"%1\""),
                                 QT_TRANSLATE_NOOP("BankHistory", "edit of answer \"%1\"")};
const char *const markNames[] = {QT_TRANSLATE_NOOP("BankHistory", "deletion mark on category \"%1\""),
                                 QT_TRANSLATE_NOOP("BankHistory", "deletion mark on question \"%1\""),
                                 QT_TRANSLATE_NOOP("BankHistory", "deletion mark on answer \"%1\"")};
const char *const liftNames[] = {QT_TRANSLATE_NOOP("BankHistory", "lifted deletion mark on category \"%1\""),
                                 QT_TRANSLATE_NOOP("BankHistory", "lifted deletion mark on question \"%1\""),
                                 QT_TRANSLATE_NOOP("BankHistory", "lifted deletion mark on answer \"%1\"")};
const char *const additionNames[] = {QT_TRANSLATE_NOOP("BankHistory", "addition of category \"%1\""),
                                     QT_TRANSLATE_NOOP("BankHistory", "addition of question \"%1\""),
                                     QT_TRANSLATE_NOOP("BankHistory", "addition of answer \"%1\"")};
const char *const removalNames[] = {QT_TRANSLATE_NOOP("BankHistory", "removal of category \"%1\""),
                                    QT_TRANSLATE_NOOP("BankHistory", "removal of question \"%1\""),
                                    QT_TRANSLATE_NOOP("BankHistory", "removal of answer \"%1\"")};

const char *kindName(const char *const names[], const ElementPath &path)
{
    // The level is the index, so each name array has to keep the order category, question, answer.
    return names[path.level()];
}

} // namespace

// A step of the history on its bank; it tells the history which element to show after it.
class BankStep : public QUndoCommand
{
public:
    explicit BankStep(BankHistory &history) : m_history(history) {}

protected:
    // The history needs a bank before a step is built, as constructors already read from it.
    UserDataBase &bank() const { return *m_history.m_bank; }
    // The place to show after the step, and whether the step changed only that element's fields.
    void show(const ElementPath &place, bool fieldsOnly = false) const
    {
        m_history.m_place = place;
        m_history.m_fieldsOnly = fieldsOnly;
    }
    QString stepName(const char *const names[], const ElementPath &path) const
    {
        return m_history.stepName(kindName(names, path), path);
    }

private:
    BankHistory &m_history;
};

namespace {

// An edit of one element's texts, right mark or state.
class ElementEditStep : public BankStep
{
public:
    ElementEditStep(BankHistory &history, const ElementPath &path, const ElementFields &after,
                    const char *const names[], int session)
        : BankStep(history), m_path(path), m_before(fieldsAt(bank(), path)), m_after(after), m_names(names),
          m_session(session)
    {}

    // The stack offers a new step for merging only to one with the same id; PresenceStep shares
    // this id so that an addition can take in edits.
    int id() const override { return elementStepId; }
    void redo() override { apply(m_after); }
    void undo() override { apply(m_before); }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *edit = dynamic_cast<const ElementEditStep *>(other);
        if (!edit || !isSameSession(edit->m_path, edit->m_session))
            return false;
        // The new step's redo has already changed the bank, so only the record is updated.
        // m_before stays: A to B followed by B to C becomes A to C, and one undo gives A.
        m_after = edit->m_after;
        setText(edit->text());
        // An edit that leads back to where the session began changes nothing, and the stack drops
        // an obsolete step.
        setObsolete(m_after == m_before);
        return true;
    }
    bool isSameSession(const ElementPath &path, int session) const
    {
        // Session 0 stands for no session, so such steps stay separate.
        return session != 0 && session == m_session && path == m_path;
    }
    bool changesNothing() const { return m_before == m_after; }

private:
    // Named by the text the edit leaves.
    void apply(const ElementFields &fields)
    {
        setFieldsAt(bank(), m_path, fields);
        // stepName reads the text from the bank, so the fields have to be set first.
        setText(stepName(m_names, m_path));
        show(m_path, true);
    }

    ElementPath m_path;
    ElementFields m_before;
    ElementFields m_after;
    const char *const *m_names;
    int m_session;
};

// An element added, or an unsaved one removed, with all it holds.
class PresenceStep : public BankStep
{
public:
    enum Kind
    {
        Addition,
        Removal
    };

    PresenceStep(BankHistory &history, const ElementPath &path, Kind kind, int session = 0)
        : BankStep(history), m_path(path), m_kind(kind), m_session(session)
    {
        // Named now, while the element is in the bank in both cases; once it is taken out, the
        // path no longer leads to it.
        setText(stepName(kind == Addition ? additionNames : removalNames, path));
    }

    int id() const override { return elementStepId; }
    void redo() override
    {
        // The first redo of an addition comes from the push, when the element is already in the
        // bank, so it only sets the place. Putting it back then would insert an empty m_taken;
        // later redos follow an undo that filled it.
        if (m_kind == Removal)
            takeOut();
        else if (m_recorded)
            putBack();
        else
            show(m_path);
        // An addition is recorded once it is made.
        m_recorded = true;
    }
    void undo() override { m_kind == Addition ? takeOut() : putBack(); }
    // The edits of the window that filled in an added element belong to its addition.
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *edit = dynamic_cast<const ElementEditStep *>(other);
        if (m_kind != Addition || !edit || !edit->isSameSession(m_path, m_session))
            return false;
        // The edit's fields need no copy here: they are in the bank, and undo takes the element
        // out with them. Only the name has to follow the new text.
        setText(stepName(additionNames, m_path));
        return true;
    }

private:
    void takeOut()
    {
        m_taken = takeAt(bank(), m_path);
        // The element is gone, so its owner is shown instead.
        show(m_path.owner());
    }
    void putBack()
    {
        putAt(bank(), m_path, m_taken);
        show(m_path);
    }

    ElementPath m_path;
    Kind m_kind;
    int m_session;
    bool m_recorded = false;
    TakenElement m_taken; // what is out of the bank while the element is
};

class LanguagesStep : public BankStep
{
public:
    LanguagesStep(BankHistory &history, const QList<languageType> &after, const QString &what)
        : BankStep(history), m_before(bank().languages), m_after(after)
    {
        setText(what);
    }

    void redo() override { apply(m_after); }
    void undo() override { apply(m_before); }

private:
    void apply(const QList<languageType> &languages)
    {
        bank().languages = languages;
        // An empty place, as the change belongs to no single element.
        show({});
    }

    QList<languageType> m_before;
    QList<languageType> m_after;
};

// Imported categories appended to the bank. Where the bank's own texts are not aligned with its
// languages yet, the import aligns them too, and the step keeps the categories before and after.
class ImportStep : public BankStep
{
public:
    ImportStep(BankHistory &history, const QList<Category> &imported)
        : BankStep(history), m_appended(imported.size()), m_imported(imported)
    {
        setText(QCoreApplication::translate("BankHistory", "import of %n category(ies)", "", m_appended));
    }

    void redo() override
    {
        show({});
        // A filled m_imported marks the first redo; the exchange below empties it, so later redos
        // take the other branches.
        if (!m_imported.isEmpty()) {
            // The copy has to be made before combineImported, which changes the bank's own texts
            // when it aligns them.
            if (!isBankAligned(bank().categories, bank().languages))
                m_before = bank().categories;
            combineImported(bank(), std::exchange(m_imported, {}));
            if (m_before)
                m_after = bank().categories;
        } else if (m_after) {
            bank().categories = *m_after;
        } else {
            bank().categories.append(m_taken);
            m_taken.clear();
        }
    }
    void undo() override
    {
        show({});
        if (m_before) {
            bank().categories = *m_before;
            return;
        }
        QList<Category> &categories = bank().categories;
        // The imported categories are the last m_appended ones: with 5 in the bank and 2 imported,
        // mid(3) keeps the last two for the next redo. This holds because the stack undoes later
        // steps first.
        m_taken = categories.mid(categories.size() - m_appended);
        categories.erase(categories.end() - m_appended, categories.end());
    }

private:
    int m_appended;
    QList<Category> m_imported; // until the first redo
    QList<Category> m_taken;
    std::optional<QList<Category>> m_before;
    std::optional<QList<Category>> m_after;
};

} // namespace

BankHistory::BankHistory(QObject *parent) : QObject(parent) {}

BankHistory::~BankHistory()
{
    // The stack says it is emptied as it goes, when the window listening is half destroyed.
    m_steps.blockSignals(true);
}

QString BankHistory::stepName(const char *kind, const ElementPath &path) const
{
    const LanguageTexts &texts = [&]() -> const LanguageTexts & {
        const Category &category = m_bank->categories.at(path.category);
        // Returns before the question is looked up, since a category's path names none.
        if (path.level() == CategoryType)
            return category.texts;
        const Question &question = category.questions.at(path.question);
        return path.level() == QuestionType ? question.texts : question.answers.at(path.answer).texts;
    }();
    // A language the element has no text for gives an empty name; line breaks and runs of spaces
    // become single spaces.
    QString text = m_nameLanguage < texts.size() ? texts.text(m_nameLanguage).simplified() : QString();
    if (text.size() > longestNamedText)
        text = text.left(longestNamedText - 1) + QChar(0x2026);
    // The names were marked for translation in the context BankHistory, which is the one tr looks
    // in.
    return tr(kind).arg(text);
}

void BankHistory::editElement(const ElementPath &path, const ElementFields &fields, Change change,
                              int session)
{
    const char *const *names = change == Change::Mark       ? markNames
                               : change == Change::LiftMark ? liftNames
                                                            : editNames;
    auto step = std::make_unique<ElementEditStep>(*this, path, fields, names, session);
    // An edit without effect is deleted with its pointer; otherwise release hands the step to the
    // stack, which owns it from then on.
    if (!step->changesNothing())
        push(step.release());
}

void BankHistory::elementAdded(const ElementPath &path, int session)
{
    // To be called once the element is in the bank, as the step reads its name there.
    push(new PresenceStep(*this, path, PresenceStep::Addition, session));
}

void BankHistory::removeElement(const ElementPath &path)
{
    push(new PresenceStep(*this, path, PresenceStep::Removal));
}

void BankHistory::setLanguages(const QList<languageType> &languages, const QString &what)
{
    push(new LanguagesStep(*this, languages, what));
}

void BankHistory::addImport(const QList<Category> &categories)
{
    // ImportStep takes an empty list to mean that its import was already made, so none is built
    // for one.
    if (categories.isEmpty())
        return;
    push(new ImportStep(*this, categories));
}

void BankHistory::push(QUndoCommand *step)
{
    // Runs the step's redo, which sets the place that emitEdited reads. The stack may delete the
    // step when it merges, so it must not be used after this.
    m_steps.push(step);
    emitEdited();
}

void BankHistory::emitEdited()
{
    // An empty path tells listeners that more than one element's fields may have changed.
    emit edited(m_fieldsOnly ? m_place : ElementPath());
}

void BankHistory::undo()
{
    if (!m_steps.canUndo())
        return;
    m_steps.undo();
    emitEdited();
    // Sent after edited, so that listeners have heard of the change before they are asked to show
    // the place. A push sends only edited.
    emit stepped(m_place);
}

void BankHistory::redo()
{
    if (!m_steps.canRedo())
        return;
    m_steps.redo();
    emitEdited();
    emit stepped(m_place);
}
