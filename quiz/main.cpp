// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/dialogs.h"
#include "common/widgets/firstpaintreport.h"
#include "common/widgets/focusringstyle.h"
#include "common/widgets/programicon.h"
#include "common/widgets/windowplacement.h"
#include "quiz/cli/commandline.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/controller.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    CommandLine commandLine;
    // Commands and help run without a window system, so they work on a machine without a display.
    std::unique_ptr<QCoreApplication> app(commandLine.needsWindow(argc, argv)
                                              ? new QApplication(argc, argv)
                                              : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("lumoraquiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    initQuizResources();

    commandLine.process(*app);
    if (commandLine.hasCommand())
        return commandLine.runCommand();

    if (!commandLine.windowProblem().isEmpty()) {
        Dialogs::critical(nullptr, QStringLiteral("Lumora Quiz"), commandLine.windowProblem());
        return 2;
    }
    FirstPaintReport::installIfAsked();
    FocusRingStyle::install();
    // Window titles keep the screens' names; the window system shows the program's name after them.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lumora Quiz"));
    ProgramIcon::install(QStringLiteral("lumoraquiz"));
    provisionDatabaseFile(); // its problem is said in the window, in the interface language
    Controller controller;
    const WindowPlacement placement(&controller, QStringLiteral("lumoraquiz"));
    controller.show();
    controller.reportBankProblems();
    return app->exec();
}
