// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/changestate.h"
#include "editor/model/userdatabase.h"

#include <QList>
#include <QString>

// What in a bank a learner would meet wrongly, or a keeper would want to mend: checked over the elements
// a save would keep (marked ones and those under them are left out), in every saved language.
namespace BankCheck {

enum class Kind
{
    NoRightAnswer,      // a question the quiz would score without any right answer
    TooFewAnswers,      // fewer than two answers
    MissingExplanation, // a right answer without an explanation in some language
    EmptyText,
    MissingText,       // no text in the file for the language, where a load shows " SAMPLE TEXT "
    SampleText,        // still " SAMPLE TEXT ", as a file holds it or an import filled it in
    DuplicateQuestion, // the same question text twice in one category, in one language
    EmptyCategory,
    TooLong,           // longer than the 250 characters the bank's columns declare
    ExplanationTooLong // an explanation as long
};

struct Problem
{
    Kind kind;
    CurrentEditType level;
    qint64 id;
    // Where the element sits in the bank's lists, for a jump to it; -1 below its level.
    int category = -1;
    int question = -1;
    int answer = -1;
    QString text;     // in the bank's first language
    QString language; // the country code the problem is in, where it is in one
};

constexpr int longestText = 250;

// What a text in one language is, read from its UTF-8 without making a QString.
enum class TextState
{
    Missing, // no entry, or only blanks
    Sample,  // still " SAMPLE TEXT "
    TooLong,
    Fine
};
TextState textState(const LanguageTexts &texts, qint64 langId);

enum class Scope
{
    Everything,
    QuizOnly // only what the quiz would show wrongly: no texts are read, so it is quick on any bank
};

QList<Problem> check(const UserDataBase &bank, Scope scope = Scope::Everything);

// "no right answer", "text is still SAMPLE TEXT", ...
QString kindName(Kind kind);
// One line: the kind, the element's level and id, its language where it has one, and its text.
QString describe(const Problem &problem);

} // namespace BankCheck
