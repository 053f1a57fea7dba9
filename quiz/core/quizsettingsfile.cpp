#include "quiz/core/quizsettingsfile.h"

QSettings quizSettingsFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lumora"),
                     QStringLiteral("lumoraquiz"));
}
