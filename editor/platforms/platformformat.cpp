#include "editor/platforms/platformformat.h"

#include "editor/platforms/aiken.h"
#include "editor/platforms/gift.h"

#include "common/core/exporttarget.h"

#include <QCoreApplication>
#include <QDir>

namespace PlatformFormats {

PlatformFormat fromName(const QString &name, bool &found)
{
    found = name == QLatin1String("aiken") || name == QLatin1String("gift");
    return name == QLatin1String("gift") ? PlatformFormat::Gift : PlatformFormat::Aiken;
}

ImportedQuestions parse(PlatformFormat format, const QByteArray &utf8, const QString &fileName, qint64 langId,
                        const QString &countryCode)
{
    switch (format) {
    case PlatformFormat::Aiken:
        break;
    case PlatformFormat::Gift:
        return Gift::parse(utf8, fileName, langId, countryCode);
    }
    return Aiken::parse(utf8, fileName, langId);
}

QByteArray write(PlatformFormat format, const UserDataBase &bank, qint64 langId, QStringList &leftOut)
{
    switch (format) {
    case PlatformFormat::Aiken:
        break;
    case PlatformFormat::Gift:
        return Gift::write(bank, langId, leftOut);
    }
    return Aiken::write(bank, langId, leftOut);
}

ImportedQuestions importFile(PlatformFormat format, const QString &path, const languageType &language)
{
    ImportedQuestions imported;
    const QByteArray text = PlatformFile::read(path, imported.problem);
    if (!imported.problem.isEmpty())
        return imported;
    return parse(format, text, path, language.id, language.countryCode);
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
