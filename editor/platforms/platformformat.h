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

} // namespace PlatformFormats
