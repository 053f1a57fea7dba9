// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/learner.h"

#include "quiz/core/quizsettingsfile.h"

#include <QUuid>

namespace {

const QString idKey = QStringLiteral("learner/id");
const QString nameKey = QStringLiteral("learner/name");
const QString practiseKey = QStringLiteral("learner/practiseWeakQuestions");

bool keep(const QString &key, const QVariant &value)
{
    QSettings file = quizSettingsFile();
    file.setValue(key, value);
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace

Learner Learner::current()
{
    QSettings file = quizSettingsFile();
    Learner learner{file.value(idKey).toString(), file.value(nameKey).toString(),
                    file.value(practiseKey, false).toBool()};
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
    return keep(nameKey, name.trimmed());
}

bool Learner::setPractisesWeakQuestions(bool practises)
{
    return keep(practiseKey, practises);
}
