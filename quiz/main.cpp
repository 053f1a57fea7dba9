#include "commandline.h"
#include "controller.h"
#include "databaseprovisioning.h"
#include "quizresources.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // Commands and help run without a window system, so they work on a machine without a display.
    std::unique_ptr<QCoreApplication> app(CommandLine::needsWindow(argc, argv)
                                              ? new QApplication(argc, argv)
                                              : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("lumoraquiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    initQuizResources();

    CommandLine commandLine;
    commandLine.process(*app);
    if (commandLine.hasCommand())
        return commandLine.runCommand();

    provisionDatabaseFile();
    Controller controller;
    controller.show();
    return app->exec();
}
