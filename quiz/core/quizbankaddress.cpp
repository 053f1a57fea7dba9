// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizbankaddress.h"

#include "quiz/core/quizsettingsfile.h"

#include <QFile>

namespace QuizBankAddress {

const QString fileName = QStringLiteral("./databaseLumoraApp");

namespace {

BankAddress &chosen()
{
    static BankAddress address = BankAddress::file(fileName);
    return address;
}

// The line "database=..." of the settings file's general part, read by hand: QSettings keeps a file it
// has read once, and would then no longer tell the password check that the file holds damaged lines.
QString addressInSettingsFile()
{
    QFile file(quizSettingsFile().fileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool general = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            general = line == QLatin1String("[General]");
        else if (general && line.startsWith(QLatin1String("database")) &&
                 QStringView(line).mid(8).trimmed().startsWith(QLatin1Char('=')))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return QString();
}

} // namespace

QString choose(const QString &given)
{
    const QString text = given.isEmpty() ? addressInSettingsFile() : given;
    const BankAddress address = text.isEmpty() ? BankAddress::file(fileName) : BankAddress::fromText(text);
    if (!address.isValid())
        return address.error();
    chosen() = address;
    return QString();
}

const BankAddress &current()
{
    return chosen();
}

} // namespace QuizBankAddress
