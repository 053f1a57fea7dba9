// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/dialogs.h"
#include "common/widgets/firstpaintreport.h"
#include "common/widgets/focusringstyle.h"
#include "common/widgets/programicon.h"
#include "common/widgets/windowplacement.h"
#include "editor/cli/editorcommandline.h"
#include "editor/ui/controller.h"
#include "editor/ui/languagelimit.h"
#include "editor/ui/mainform.h"

#include <QApplication>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char *argv[])
{
    EditorCommandLine commandLine;
    // Commands, help and wrong arguments are answered without a window system, so they work without a
    // display.
    const bool window = commandLine.needsWindow(argc, argv);
    // Pages are drawn with the fonts of a window system, which a command needs no display for.
    if (!window && commandLine.drawsPages() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app(window                     ? new QApplication(argc, argv)
                                          : commandLine.drawsPages() ? new QGuiApplication(argc, argv)
                                                                     : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("quillstone"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    commandLine.process(*app);
    if (commandLine.hasCommand())
        return commandLine.runCommand();

    FirstPaintReport::installIfAsked();
    FocusRingStyle::install();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillstone"));
    ProgramIcon::install(QStringLiteral("quillstone"));
    if (languageLimitDisabled())
        Dialogs::information(nullptr, QStringLiteral("Lumora DB Editor"),
                             QStringLiteral("Language limit disabled!"));
    Controller controller;
    const WindowPlacement placement(controller.mainWindow(), QStringLiteral("quillstone"));
    if (!commandLine.fileName().isEmpty())
        controller.openDatabaseAt(commandLine.fileName());
#ifdef Q_OS_WIN
    FreeConsole();
#endif
    return app->exec();
}
