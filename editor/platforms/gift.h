// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/languagetype.h"
#include "editor/model/userdatabase.h"
#include "editor/platforms/platformfile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

// GIFT, the text format learning platforms read and write: questions parted by blank lines, an optional
// "::name::", the text, and the answers in braces ("=right ~wrong #feedback", "~%50%weighted"), "//"
// comments, "$CATEGORY: path" lines, and a backslash before ~ = # { } : to write them as text.
namespace Gift {

// The file's multiple-choice and true/false questions, their texts in the language receiving, whose
// country code names the words True and False (DE, EN, EE), or in the bank languages their
// multi-language parts name (as in MultiLang); an answer with "=" or a positive weight is right, its
// feedback becomes its explanation, and a missing-word question keeps "_____" where its answers stood.
// Questions before any $CATEGORY go into one category named after the file. Other question kinds are left
// out, a line each in leftOut. An unclosed brace refuses the file with its line.
ImportedQuestions parse(const QByteArray &utf8, const QString &fileName, const QList<languageType> &languages,
                        const languageType &receiving);

// The bank's questions in the language langId, a $CATEGORY before each category; one right answer is
// written "=", several share 100 percent, explanations are their answers' feedback. A question without a
// text in that language, or without a right answer, is left out and named in leftOut.
void write(const UserDataBase &bank, qint64 langId, QStringList &leftOut, QIODevice &device);

} // namespace Gift
