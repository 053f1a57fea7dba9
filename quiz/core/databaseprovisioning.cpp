// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/databaseprovisioning.h"

#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizbankchecks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

QString provisionDatabaseFile()
{
    // A bank on a server is made there once, with quillstone --copy-bank.
    if (QuizBankAddress::current().isServer())
        return QString();
    const QString templatePath = QStringLiteral(":/Database/Database/databaseLumoraApp");
    if (!QFile::exists(templatePath)) {
        qDebug() << "Nicht verfügbar: ";
        return QString();
    }
    // QFile::copy never overwrites: an existing bank stays as it is, its permissions too (read-only, or
    // shared with a group, by its owner's choice). A new one is its owner's.
    const QString bankFile = QuizBankAddress::current().path();
    if (QFile::copy(templatePath, bankFile))
        QFile::setPermissions(bankFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return databaseFileProblem();
}

QString databaseFileProblem()
{
    if (QuizBankAddress::current().isServer())
        return QString();
    const QFileInfo file(QuizBankAddress::current().path());
    if (!file.isSymLink() && (file.isFile() || !file.exists()))
        return QString();
    return QCoreApplication::translate("DatabaseProvisioning",
                                       "%1 is not a regular file; its permissions were left as they are.")
        .arg(QuizBankChecks::shownPath());
}
