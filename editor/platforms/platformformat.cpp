// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/platforms/platformformat.h"

#include "editor/platforms/aiken.h"
#include "editor/platforms/gift.h"
#include "editor/platforms/moodlexml.h"

#include "common/core/csvfile.h"
#include "common/core/exporttarget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace PlatformFormats {

// Leads each import and export to the code of the chosen format and does the file handling around
// it. importFile reads Aiken and GIFT whole as checked text and hands that to parse, while Moodle
// XML goes from the open file straight to its parser. exportBank uses the write that fills a
// device or the one that returns bytes, depending on how its target takes data. Failures travel as
// text, in the import's problem or as exportBank's result, where empty means success. An unknown
// format name still yields Aiken, so found has to be looked at before the result is used.
PlatformFormat fromName(const QString &name, bool &found)
{
    found =
        name == QLatin1String("aiken") || name == QLatin1String("gift") || name == QLatin1String("moodlexml");
    if (name == QLatin1String("gift"))
        return PlatformFormat::Gift;
    return name == QLatin1String("moodlexml") ? PlatformFormat::MoodleXml : PlatformFormat::Aiken;
}

ImportedQuestions parse(PlatformFormat format, const QByteArray &utf8, const QString &fileName,
                        const QList<languageType> &languages, const languageType &receiving)
{
    switch (format) {
    case PlatformFormat::Aiken:
        // Aiken leaves the switch for the return at the end, so the function returns a value on
        // every path.
        break;
    case PlatformFormat::Gift:
        return Gift::parse(utf8, fileName, languages, receiving);
    case PlatformFormat::MoodleXml: {
        QBuffer file;
        file.setData(utf8);
        // MoodleXml::parse reads from a device, so bytes already in memory are wrapped in a
        // buffer, which has to be open before it can be read.
        file.open(QIODevice::ReadOnly);
        return MoodleXml::parse(file, fileName, languages, receiving);
    }
    }
    return Aiken::parse(utf8, fileName, receiving.id);
}

void write(PlatformFormat format, const UserDataBase &bank, qint64 langId, QStringList &leftOut,
           QIODevice &device)
{
    switch (format) {
    case PlatformFormat::Aiken:
        Aiken::write(bank, langId, leftOut, device);
        break;
    case PlatformFormat::Gift:
        Gift::write(bank, langId, leftOut, device);
        break;
    case PlatformFormat::MoodleXml:
        MoodleXml::write(bank, leftOut, device);
        break;
    }
}

QByteArray write(PlatformFormat format, const UserDataBase &bank, qint64 langId, QStringList &leftOut)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // With five arguments this picks the overload that writes to a device, so both ways of
    // exporting share one switch.
    write(format, bank, langId, leftOut, buffer);
    return buffer.data();
}

ImportedQuestions importFile(PlatformFormat format, const QString &path, const QList<languageType> &languages,
                             const languageType &receiving)
{
    ImportedQuestions imported;
    if (format == PlatformFormat::MoodleXml) {
        // Read as a stream: most of such a file is markup, so it may be larger than a text file can be.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            imported.problem = QCoreApplication::translate("PlatformFile", "%1 cannot be read: %2")
                                   .arg(QDir::toNativeSeparators(path), file.errorString());
        else
            imported.problem = CsvFile::sizeProblem(path, file.size(), PlatformFile::largestXmlSize);
        // One test serves both failures: the file did not open, or it is larger than
        // largestXmlSize.
        if (!imported.problem.isEmpty())
            return imported;
        return MoodleXml::parse(file, path, languages, receiving);
    }
    const QByteArray text = PlatformFile::read(path, imported.problem);
    if (!imported.problem.isEmpty())
        return imported;
    return parse(format, text, path, languages, receiving);
}

QString exportBank(PlatformFormat format, const UserDataBase &bank, qint64 langId, const QString &path,
                   const QString &bankPath, QStringList &leftOut)
{
    if (ExportTarget::isSameFile(path, bankPath))
        return QCoreApplication::translate("PlatformFormats",
                                           "%1 is the question bank itself; nothing was exported.")
            .arg(QDir::toNativeSeparators(path));
    ExportTarget target(path);
    if (target.open()) {
        // Into a temporary file a piece at a time; into a pipe only once all of it is in hand.
        if (target.writesInPlace()) {
            const QByteArray bytes = write(format, bank, langId, leftOut);
            // A write that takes fewer bytes than were offered counts as failed, and then commit
            // is not called.
            if (target.device().write(bytes) == bytes.size() && target.commit())
                return QString();
        } else {
            write(format, bank, langId, leftOut, target.device());
            if (target.commit())
                return QString();
        }
    }
    // Reached only when opening, writing or committing failed, as both successful branches have
    // returned by now.
    target.cancel();
    return QCoreApplication::translate("PlatformFormats", "%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(path), target.errorString());
}

} // namespace PlatformFormats
