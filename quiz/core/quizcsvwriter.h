// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class DatabaseLumoraApp;

// Writes every question of the bank that has four answers as a quiz CSV file, six lines per question,
// right answers first, lines ending in CR LF and the file in one more LF. A text holding ";", a quote or
// a line break is quoted, and an empty one written as "", so that the file reads back as written; the
// explanations of a wrong answer are not written, since explanations make an answer right.
namespace QuizCsvWriter {

// The whole file as text.
QString text(const DatabaseLumoraApp &database);
// Every question of the bank into the file, whole or not at all. When the bank cannot be opened or read,
// or the file is the bank itself, nothing is written and an existing file stays as it was; returns why,
// or an empty text. leftOut, when given, receives the questions the layout cannot carry (not four
// answers), one line each, which were not written.
QString exportAll(const QString &fileName, const DatabaseLumoraApp &database, QStringList *leftOut = nullptr);

} // namespace QuizCsvWriter
