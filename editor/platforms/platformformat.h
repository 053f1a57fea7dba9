// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"
#include "editor/platforms/platformfile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

// The formats of learning platforms the editor reads and writes.
enum class PlatformFormat
{
    Aiken,
    Gift,
    MoodleXml
};

namespace PlatformFormats {

// The format's name on the command line ("aiken", "gift", "moodlexml"); false in found for any other.
PlatformFormat fromName(const QString &name, bool &found);

// The file's questions, texts without a language of their own in the language receiving (whose
// country code also names True and False); Moodle XML's multi-language texts fill the bank's languages.
ImportedQuestions parse(PlatformFormat format, const QByteArray &utf8, const QString &fileName,
                        const QList<languageType> &languages, const languageType &receiving);

// The bank's questions in the language langId (Moodle XML: in every language), written to the device;
// what the format cannot hold is named in leftOut.
void write(PlatformFormat format, const UserDataBase &bank, qint64 langId, QStringList &leftOut,
           QIODevice &device);
// The same, as the file's bytes.
QByteArray write(PlatformFormat format, const UserDataBase &bank, qint64 langId, QStringList &leftOut);

// Reads and parses the file, its texts into the language (whose country code names True and False).
ImportedQuestions importFile(PlatformFormat format, const QString &path, const QList<languageType> &languages,
                             const languageType &receiving);
// Writes the bank in the language to the path as an export does (never half-written, pipes taken, never
// onto the bank file at bankPath); returns why it failed, or an empty text.
QString exportBank(PlatformFormat format, const UserDataBase &bank, qint64 langId, const QString &path,
                   const QString &bankPath, QStringList &leftOut);

} // namespace PlatformFormats
