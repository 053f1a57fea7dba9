#pragma once

#include "editor/model/userdatabase.h"
#include "editor/platforms/platformfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The formats of learning platforms the editor reads and writes.
enum class PlatformFormat
{
    Aiken,
    Gift
};

namespace PlatformFormats {

// The format's name on the command line ("aiken", "gift"); false in found for any other.
PlatformFormat fromName(const QString &name, bool &found);

// The file's questions with their texts in the language langId (countryCode names it).
ImportedQuestions parse(PlatformFormat format, const QByteArray &utf8, const QString &fileName, qint64 langId,
                        const QString &countryCode);

// The bank's questions in the language langId; what the format cannot hold is named in leftOut.
QByteArray write(PlatformFormat format, const UserDataBase &bank, qint64 langId, QStringList &leftOut);

// Reads and parses the file, its texts into the language (whose country code names True and False).
ImportedQuestions importFile(PlatformFormat format, const QString &path, const languageType &language);
// Writes the bank in the language to the path as an export does (never half-written, pipes taken, never
// onto the bank file at bankPath); returns why it failed, or an empty text.
QString exportBank(PlatformFormat format, const UserDataBase &bank, qint64 langId, const QString &path,
                   const QString &bankPath, QStringList &leftOut);

} // namespace PlatformFormats
