#include "controller.h"
#include "databaseprovisioning.h"
#include "quizresources.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstring>
#include <memory>

namespace {

// Help and version are printed without a window system, so they work on a machine without a display.
bool asksForTextOnly(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<QCoreApplication> app(asksForTextOnly(argc, argv) ? new QCoreApplication(argc, argv)
                                                                      : new QApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("lumoraquiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    initQuizResources();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Multiple-choice quiz in German, English and Estonian. Works on the question database "
                       "\"databaseLumoraApp\" in the working directory and creates it there on first start."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(*app);

    provisionDatabaseFile();
    Controller controller;
    controller.show();
    return app->exec();
}
