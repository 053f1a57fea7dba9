#include "quiz/core/managementpassword.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <sodium.h>

namespace ManagementPassword {

namespace {

const QString settingKey = QStringLiteral("managementPassword");
// Hash of the delivered password.
const QByteArray deliveredHash =
    "$argon2id$v=19$m=65536,t=2,p=1$0bDgW7QvBZKoX18fLXVWXw$LaqO5iwtS6MRr4MWsQ7OXKUyyt/DoF7kGgaUMykAP3M";

QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lumora"),
                     QStringLiteral("lumoraquiz"));
}

bool sodiumReady()
{
    return sodium_init() >= 0;
}

} // namespace

QString settingsFileName()
{
    return settings().fileName();
}

bool verify(const QString &candidate)
{
    if (!sodiumReady())
        return false;
    const QSettings store = settings();
    QByteArray hash = deliveredHash;
    if (store.status() == QSettings::NoError && store.contains(settingKey))
        hash = store.value(settingKey).toString().toLatin1();
    const QByteArray password = candidate.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), password.constData(),
                                    static_cast<unsigned long long>(password.size())) == 0;
}

QString change(const QString &newPassword)
{
    if (newPassword.isEmpty())
        return QCoreApplication::translate("ManagementPassword", "The password must not be empty.");
    if (!sodiumReady())
        return QCoreApplication::translate("ManagementPassword", "The password library cannot be started.");
    const QByteArray password = newPassword.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.constData(), static_cast<unsigned long long>(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return QCoreApplication::translate("ManagementPassword", "Not enough memory to hash the password.");
    }
    QSettings store = settings();
    store.setValue(settingKey, QString::fromLatin1(hash));
    store.sync();
    QFile::setPermissions(store.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (store.status() != QSettings::NoError) {
        return QCoreApplication::translate("ManagementPassword", "%1 cannot be written.")
            .arg(store.fileName());
    }
    return QString();
}

} // namespace ManagementPassword
