#pragma once

#include <QString>

// Gives every window of the application the program's icon: the desktop theme's where one is installed,
// else the one built in.
namespace ProgramIcon {

// program: "lumoraquiz" or "quillstone", the icon's name in the theme.
void install(const QString &program);

} // namespace ProgramIcon
