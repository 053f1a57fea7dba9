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
    QIcon builtIn;
    for (const int size : {16, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/%1/%2.png").arg(program).arg(size), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(program, builtIn));
}

} // namespace ProgramIcon
