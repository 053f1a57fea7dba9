// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The three example files that show the formats the editor reads: a single- and a multi-language CSV
// file and an SQL script that creates a question database, written byte for byte.
namespace ExampleFiles {

enum class Example
{
    SingleLanguageCsv,
    MultiLanguageCsv,
    Sql
};

// The path the example is written to: the suffix is added unless the path holds it anywhere.
QString targetFor(Example example, const QString &path);
// Writes the example to targetFor(path): the CSV files replace what is there, the SQL script is written
// only where no file is. Returns why nothing was written, or an empty text.
QString write(Example example, const QString &path);
// Writes all the examples or none of them; returns why none was written, or an empty text.
QString writeAll(const QList<QPair<Example, QString>> &examples);

} // namespace ExampleFiles
