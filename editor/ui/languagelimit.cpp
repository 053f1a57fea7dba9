// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/languagelimit.h"

#include <QCoreApplication>
#include <QStringList>

bool languageLimitDisabled()
{
    return QCoreApplication::arguments().contains(QStringLiteral("-NLL"), Qt::CaseSensitive);
}
