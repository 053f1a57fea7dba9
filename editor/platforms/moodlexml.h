// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/languagetype.h"
#include "editor/model/userdatabase.h"
#include "editor/platforms/platformfile.h"

#include <QIODevice>
#include <QList>
#include <QString>

// Moodle XML, the XML format of learning platforms: <quiz> holding <question type="category"> with a
// "$course$/A/B" path, and <question type="multichoice"> and "truefalse" with their <questiontext> and
// <answer fraction="..."> and <feedback>, texts usually HTML in CDATA.
namespace MoodleXml {

// The file's multiple-choice and true/false questions. A text written in several languages, with the
// platforms' multi-language filters (<span lang="de" class="multilang">...</span> or
// {mlang de}...{mlang}), fills every bank language of that code (Estonian is "et" in files, EE in the
// bank); a text without them goes into the language receiving. An answer with a positive fraction is
// right; its feedback becomes its explanation. Other question kinds are left out, a line each in leftOut.
// A file that is no well-formed XML is refused with its line.
// The file is read as a stream, a question at a time.
ImportedQuestions parse(QIODevice &file, const QString &fileName, const QList<languageType> &languages,
                        const languageType &receiving);

// The whole bank in every language: a category question before each category's questions, texts as
// HTML with a multi-language span per language (the text alone where an element has one language), the right
// answers' fractions sharing 100, explanations as answer feedback. A question without a right answer is left
// out and named in leftOut.
void write(const UserDataBase &bank, QStringList &leftOut, QIODevice &out);

} // namespace MoodleXml
