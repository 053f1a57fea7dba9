#include "editor/platforms/platformformat.h"

#include "editor/platforms/aiken.h"
#include "editor/platforms/gift.h"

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

} // namespace PlatformFormats
