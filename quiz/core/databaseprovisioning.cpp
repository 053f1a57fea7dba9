#include "quiz/core/databaseprovisioning.h"

#include "quiz/core/databaselumoraapp.h"

#include <QDebug>
#include <QFile>

void provisionDatabaseFile()
{
    const QString templatePath = QStringLiteral(":/Database/Database/databaseLumoraApp");
    if (!QFile::exists(templatePath)) {
        qDebug() << "Nicht verfügbar: ";
        return;
    }
    // QFile::copy never overwrites: an existing bank stays as it is.
    QFile::copy(templatePath, DatabaseLumoraApp::fileName);
    QFile::setPermissions(DatabaseLumoraApp::fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
