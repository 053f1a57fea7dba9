// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/programicon.h"

#include <QApplication>
#include <QIcon>

// The resource lives in a static library: it is registered by hand, outside any namespace.
static void initProgramIcons()
{
    Q_INIT_RESOURCE(programicons);
}

namespace ProgramIcon {

void install(const QString &program)
{
    initProgramIcons();
    // The window system takes every size as pixels at the window's start: the small ones are enough.
    QIcon builtIn;
    for (const int size : {16, 32, 48, 64})
        builtIn.addFile(QStringLiteral(":/icons/%1/%2.png").arg(program).arg(size), QSize(size, size));
    QApplication::setWindowIcon(builtIn);
}

} // namespace ProgramIcon
