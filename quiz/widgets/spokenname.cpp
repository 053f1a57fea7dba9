// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/spokenname.h"

#include <QRegularExpression>

namespace SpokenName {

QString fromCaption(const QString &caption)
{
    QString name = caption;
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

QString ofPart(const QString &subject, const QString &part)
{
    return subject + QStringLiteral(", ") + part;
}

} // namespace SpokenName
