// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"
#include "editor/platforms/platformfile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

// Aiken, the plain one-language format learning platforms read and write: a question's text on a line,
// its choices each on a line of their own ("A. text" or "A) text"), then "ANSWER: A" naming the one
// right choice. It has no categories, no feedback and no other language.
namespace Aiken {

// The file's questions, their texts in the language langId, all in one category named after the file.
// A question without choices or without its ANSWER line, a choice outside a question, or an answer
// naming no choice refuses the file with its line.
ImportedQuestions parse(const QByteArray &utf8, const QString &fileName, qint64 langId);

// The bank's questions in the language langId. A question goes out only with one right answer, at most
// 26 answers, and every text in that language on one line and not empty; each other one is left out and
// named in leftOut ("category / question: why").
void write(const UserDataBase &bank, qint64 langId, QStringList &leftOut, QIODevice &device);

} // namespace Aiken
