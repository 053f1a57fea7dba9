#pragma once

#include <QString>

class DatabaseLumoraApp;

// Writes every question of the bank as a quiz CSV file: six lines per question when it has four answers,
// right answers first, lines ending in CR LF and the file in one more LF.
namespace QuizCsvWriter {

// The whole file as text.
QString text(const DatabaseLumoraApp &database);
// Every question of the bank into the file, whole or not at all. When the bank cannot be opened or read,
// or the file is the bank itself, nothing is written and an existing file stays as it was; returns why,
// or an empty text.
QString exportAll(const QString &fileName, const DatabaseLumoraApp &database);

} // namespace QuizCsvWriter
