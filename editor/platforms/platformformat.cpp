#include "editor/platforms/platformformat.h"

#include "editor/platforms/aiken.h"
#include "editor/platforms/gift.h"
#include "editor/platforms/moodlexml.h"

#include "common/core/exporttarget.h"

#include <QCoreApplication>
#include <QDir>

namespace PlatformFormats {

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
        break;
    case PlatformFormat::Gift:
        return Gift::parse(utf8, fileName, receiving.id, receiving.countryCode);
    case PlatformFormat::MoodleXml:
        return MoodleXml::parse(utf8, fileName, languages, receiving);
    }
    return Aiken::parse(utf8, fileName, receiving.id);
}

QByteArray write(PlatformFormat format, const UserDataBase &bank, qint64 langId, QStringList &leftOut)
{
    switch (format) {
    case PlatformFormat::Aiken:
        break;
    case PlatformFormat::Gift:
        return Gift::write(bank, langId, leftOut);
    case PlatformFormat::MoodleXml:
        return MoodleXml::write(bank, leftOut);
    }
    return Aiken::write(bank, langId, leftOut);
}

ImportedQuestions importFile(PlatformFormat format, const QString &path, const QList<languageType> &languages,
                             const languageType &receiving)
{
    ImportedQuestions imported;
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
    const QByteArray bytes = write(format, bank, langId, leftOut);
    ExportTarget target(path);
    if (target.open() && target.device().write(bytes) == bytes.size() && target.commit())
        return QString();
    target.cancel();
    return QCoreApplication::translate("PlatformFormats", "%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(path), target.errorString());
}

} // namespace PlatformFormats
