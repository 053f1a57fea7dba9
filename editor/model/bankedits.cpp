// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/bankedits.h"

#include <utility>

// Addresses categories, questions and answers by position, so that an element can be found again
// after its address has changed. pathOf() turns a pointer into a path; fieldsAt() and
// setFieldsAt() copy an element's own values out and in, while takeAt() and putAt() move it with
// everything below it. Those four choose their branch by level(), where the deepest position that
// is not negative decides: {2, 0, -1} is a question, {2, -1, -1} a category.
CurrentEditType ElementPath::level() const
{
    if (answer >= 0)
        return AnswerType;
    if (question >= 0)
        return QuestionType;
    return category >= 0 ? CategoryType : NoType;
}

ElementPath ElementPath::owner() const
{
    switch (level()) {
    case AnswerType:
        return {category, question, -1};
    case QuestionType:
        return {category, -1, -1};
    default:
        return {};
    }
}

namespace {

// Compares addresses, not ids or contents, so an equal copy of the element is not found. at()
// never detaches a shared list, which would give the elements new addresses in the middle of the
// search.
template <class Element> int positionIn(const QList<Element> &list, const Element *element)
{
    for (int position = 0; position < list.size(); ++position) {
        if (&list.at(position) == element)
            return position;
    }
    return -1;
}

// Moves an element into a list at a position, leaving the given one empty.
template <class Element> void moveInto(QList<Element> &list, int position, Element &element)
{
    // The position may run from 0 to the list's size. The size itself appends, which is the case
    // when the last element was taken out, although holds() is false for that path until it is
    // back.
    list.insert(position, Element());
    std::swap(list[position], element);
}

} // namespace

ElementPath pathOf(const UserDataBase &bank, const Category *category)
{
    const int position = positionIn(bank.categories, category);
    return position >= 0 ? ElementPath{position, -1, -1} : ElementPath{};
}

ElementPath pathOf(const UserDataBase &bank, const Question *question)
{
    for (int c = 0; c < bank.categories.size(); ++c) {
        if (const int position = positionIn(bank.categories.at(c).questions, question); position >= 0)
            return {c, position, -1};
    }
    return {};
}

ElementPath pathOf(const UserDataBase &bank, const Answer *answer)
{
    for (int c = 0; c < bank.categories.size(); ++c) {
        const QList<Question> &questions = bank.categories.at(c).questions;
        for (int q = 0; q < questions.size(); ++q) {
            if (const int position = positionIn(questions.at(q).answers, answer); position >= 0)
                return {c, q, position};
        }
    }
    return {};
}

bool holds(const UserDataBase &bank, const ElementPath &path)
{
    if (path.category < 0 || path.category >= bank.categories.size())
        return false;
    const QList<Question> &questions = bank.categories.at(path.category).questions;
    // A negative question position means the path names the category itself, already found to
    // exist.
    if (path.question < 0)
        return true;
    if (path.question >= questions.size())
        return false;
    // No lower bound is needed: a question's path has answer -1, which is less than the size even
    // of an empty list.
    return path.answer < questions.at(path.question).answers.size();
}

ElementFields fieldsAt(const UserDataBase &bank, const ElementPath &path)
{
    // The category is looked up before the level is known, so an invalid path must not get here;
    // holds() can tell beforehand.
    const Category &category = bank.categories.at(path.category);
    switch (path.level()) {
    case CategoryType:
        // Explanations and right keep their defaults for a category or question, so comparing two
        // ElementFields of that level comes down to texts and state.
        return {category.texts, {}, false, category.state};
    case QuestionType: {
        const Question &question = category.questions.at(path.question);
        return {question.texts, {}, false, question.state};
    }
    default: {
        const Answer &answer = category.questions.at(path.question).answers.at(path.answer);
        return {answer.texts, answer.explanations, answer.isTrue(), answer.state};
    }
    }
}

void setFieldsAt(UserDataBase &bank, const ElementPath &path, const ElementFields &fields)
{
    Category &category = bank.categories[path.category];
    switch (path.level()) {
    case CategoryType:
        category.texts = fields.texts;
        // The state comes from the given fields and is not worked out here, so putting earlier
        // fields back also brings back the state they were read with.
        category.state = fields.state;
        break;
    case QuestionType: {
        Question &question = category.questions[path.question];
        question.texts = fields.texts;
        question.state = fields.state;
        break;
    }
    default: {
        Answer &answer = category.questions[path.question].answers[path.answer];
        answer.texts = fields.texts;
        answer.explanations = fields.explanations;
        answer.setTrue(fields.right);
        answer.state = fields.state;
        break;
    }
    }
}

// Later siblings move down by one, so paths recorded for them before the removal do not fit until
// the element is back.
TakenElement takeAt(UserDataBase &bank, const ElementPath &path)
{
    TakenElement taken;
    switch (path.level()) {
    case CategoryType:
        taken.category = bank.categories.takeAt(path.category);
        break;
    case QuestionType:
        taken.question = bank.categories[path.category].questions.takeAt(path.question);
        break;
    default:
        taken.answer = bank.categories[path.category].questions[path.question].answers.takeAt(path.answer);
        break;
    }
    return taken;
}

// Several elements go back in the reverse order of their removal. From A, B, C, D, taking position
// 1 twice removes B, then C; putting C and then B at position 1 restores the order.
void putAt(UserDataBase &bank, const ElementPath &path, TakenElement &element)
{
    switch (path.level()) {
    case CategoryType:
        moveInto(bank.categories, path.category, element.category);
        break;
    case QuestionType:
        moveInto(bank.categories[path.category].questions, path.question, element.question);
        break;
    default:
        moveInto(bank.categories[path.category].questions[path.question].answers, path.answer,
                 element.answer);
        break;
    }
}
