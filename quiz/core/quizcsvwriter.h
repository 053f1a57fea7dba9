#pragma once

#include <QString>

class DatabaseLumoraApp;

// Writes every question of the bank as a quiz CSV file: six lines per question when it has four answers,
// right answers first, lines ending in CR LF and the file in one more LF.
namespace QuizCsvWriter {

QString text(const DatabaseLumoraApp &database);
// Writes the whole file or nothing; returns why it could not be written, or an empty text.
QString write(const QString &fileName, const QString &text);
// Every question of the bank into the file. When the bank cannot be read, nothing is written and an
// existing file stays as it was; returns why, or an empty text.
QString exportAll(const QString &fileName, const DatabaseLumoraApp &database);

} // namespace QuizCsvWriter
