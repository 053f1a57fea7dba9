// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/programnotice.h"

#include <QCoreApplication>

// Puts the notice together from the name and version held by QCoreApplication, so both must be set
// before the call. The text ends with a line break and can be printed as it stands.
QString programNotice()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
           QStringLiteral("\nCopyright 2026 the Lumora developers\n"
                          "Licence GPL-3.0-or-later: the GNU General Public License, version 3 or later "
                          "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                          "This is free software: you are free to change and redistribute it. There is NO "
                          "WARRANTY, to the extent permitted by law.\n");
}
