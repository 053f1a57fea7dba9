#include "quiz/core/learner.h"

#include "quiz/core/quizsettingsfile.h"

#include <QUuid>

namespace {

const QString idKey = QStringLiteral("learner/id");
const QString nameKey = QStringLiteral("learner/name");

} // namespace

Learner Learner::current()
{
    QSettings file = quizSettingsFile();
    Learner learner{file.value(idKey).toString(), file.value(nameKey).toString()};
    if (learner.id.isEmpty()) {
        // Random, so that it tells nothing about the machine or the user; where it cannot be kept, the
        // results of this run still belong together.
        static const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
        learner.id = made;
        file.setValue(idKey, learner.id);
    }
    return learner;
}

bool Learner::setName(const QString &name)
{
    QSettings file = quizSettingsFile();
    file.setValue(nameKey, name.trimmed());
    file.sync();
    return file.status() == QSettings::NoError;
}
