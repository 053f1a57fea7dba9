// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Gives every window of the application the program's icon, built in: the same pictures the desktop's
// theme gets when the programs are installed, without looking through the theme's folders at start.
namespace ProgramIcon {

// program: "lumoraquiz" or "quillstone".
void install(const QString &program);

} // namespace ProgramIcon
