#pragma once

#include <QString>

class DatabaseLumoraApp;

// Writes every question of the bank as a quiz CSV file: six lines per question when it has four answers,
// right answers first, lines ending in CR LF and the file in one more LF.
namespace QuizCsvWriter {

QString text(const DatabaseLumoraApp &database);
// Writes the whole file or nothing; returns why it could not be written, or an empty text.
QString write(const QString &fileName, const QString &text);

} // namespace QuizCsvWriter
