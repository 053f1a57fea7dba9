// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Files as the tests write and read them directly, beside what the programs do.
namespace TestFiles {

// One question of the quiz's CSV layout in three languages, its second answer right.
extern const char quizQuestion[];

// The file's bytes; none when it cannot be read.
QByteArray contentOf(const QString &path);
// Writes the bytes as the file's whole content; a failure fails the running test.
void write(const QString &path, const QByteArray &content);

} // namespace TestFiles
