#include "controller.h"
#include "databaseprovisioning.h"
#include "quizresources.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumoraquiz"));
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    initQuizResources();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Multiple-choice quiz in German, English and Estonian. Works on the question database "
                       "\"databaseLumoraApp\" in the working directory and creates it there on first start."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    provisionDatabaseFile();
    Controller controller;
    controller.show();
    return app.exec();
}
