// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/managementpassword.h"

#include "quiz/core/quizsettingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sodium.h>

#include <algorithm>

namespace ManagementPassword {

namespace {

const QString settingKey = QStringLiteral("managementPassword");
// Hash of the delivered password.
const QByteArray deliveredHash =
    "$argon2id$v=19$m=65536,t=2,p=1$0bDgW7QvBZKoX18fLXVWXw$LaqO5iwtS6MRr4MWsQ7OXKUyyt/DoF7kGgaUMykAP3M";

QSettings settings()
{
    return quizSettingsFile();
}

bool sodiumReady()
{
    return sodium_init() >= 0;
}

// Whether every line of the file is one a settings file holds: QSettings passes over some damage
// silently, and a damaged file must not read as one without a password.
bool wellFormed(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const bool understood = trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#') ||
                                (trimmed.startsWith('[') && trimmed.endsWith(']')) || trimmed.contains('=');
        const bool text = std::all_of(trimmed.begin(), trimmed.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
        if (!understood || !text)
            return false;
    }
    return true;
}

// The stored hash; the delivered one while no password was ever set (no file, or a file of other settings
// without the key: the window's place and this machine's quiz settings share the file). Empty, with the
// reason, when the file cannot be trusted: a damaged file must never open the management to the delivered
// password.
QByteArray storedHash(QString &problem)
{
    const QFileInfo file(settingsFileName());
    if (!file.exists() && !file.isSymLink())
        return deliveredHash;
    const QSettings store = settings();
    const bool hasKey = store.contains(settingKey); // reads the file, which sets its status
    const bool readable = file.isFile() && file.isReadable() && store.status() == QSettings::NoError &&
                          wellFormed(file.filePath());
    if (readable && !hasKey)
        return deliveredHash;
    const QByteArray hash = store.value(settingKey).toString().toLatin1();
    if (!readable || !hash.startsWith("$argon2")) {
        problem = QCoreApplication::translate("ManagementPassword",
                                              "%1 cannot be read or holds no password, so no password is "
                                              "accepted. Set a new one with lumoraquiz --set-password.")
                      .arg(QDir::toNativeSeparators(file.filePath()));
        return QByteArray();
    }
    return hash;
}

} // namespace

QString settingsFileName()
{
    return settings().fileName();
}

bool verify(const QString &candidate, QString *problem)
{
    if (!sodiumReady())
        return false;
    QString reason;
    const QByteArray hash = storedHash(reason);
    if (problem)
        *problem = reason;
    if (hash.isEmpty())
        return false;
    const QByteArray password = candidate.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), password.constData(),
                                    static_cast<unsigned long long>(password.size())) == 0;
}

QString change(const QString &newPassword, QString *note)
{
    if (newPassword.isEmpty())
        return QCoreApplication::translate("ManagementPassword", "The password must not be empty.");
    if (newPassword.contains(QChar(0))) {
        return QCoreApplication::translate(
            "ManagementPassword", "The password must not hold a NUL character: it could never be typed.");
    }
    // The hash is written into a file of its own only, never through a link to somebody else's file.
    const QFileInfo file(settingsFileName());
    const QString shownFile = QDir::toNativeSeparators(file.filePath());
    if (file.isSymLink()) {
        return QCoreApplication::translate("ManagementPassword",
                                           "%1 is a link; the password is stored only in a file of its own. "
                                           "Nothing was changed.")
            .arg(shownFile);
    }
    if (file.exists() && !file.isFile()) {
        return QCoreApplication::translate("ManagementPassword",
                                           "%1 is not a regular file. Nothing was changed.")
            .arg(shownFile);
    }
    if (!sodiumReady())
        return QCoreApplication::translate("ManagementPassword", "The password library cannot be started.");
    const QByteArray password = newPassword.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.constData(), static_cast<unsigned long long>(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return QCoreApplication::translate("ManagementPassword", "Not enough memory to hash the password.");
    }
    // Folder and file are the owner's before the hash is written: no moment in which others could read it.
    QDir().mkpath(file.path());
    QFile::setPermissions(file.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile created(file.filePath());
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        created.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        created.close();
    }
    const QString stored = QString::fromLatin1(hash);
    QSettings before = settings();
    before.allKeys(); // the file is read on first use, and only then is its status known
    const bool unreadableLines = before.status() == QSettings::FormatError;
    QSettings::Status status;
    {
        QSettings store = settings();
        store.setValue(settingKey, stored);
        store.sync();
        status = store.status();
    }
    // The file decides, not QSettings' cache of it, which holds the new hash even when the disk refused it.
    // A line the file held that QSettings could not read leaves its status at a format error even when the
    // hash was written.
    QFile written(file.filePath());
    if (status == QSettings::AccessError || !written.open(QIODevice::ReadOnly) ||
        !written.readAll().contains(hash))
        return QCoreApplication::translate("ManagementPassword", "%1 cannot be written. Nothing was changed.")
            .arg(shownFile);
    if (!QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return QCoreApplication::translate("ManagementPassword",
                                           "The new password is in force, but others may be able to read "
                                           "%1: its permissions could not be set to its owner's alone.")
            .arg(shownFile);
    }
    if (note && unreadableLines) {
        *note = QCoreApplication::translate("ManagementPassword",
                                            "%1 held lines that could not be read; they were dropped.")
                    .arg(shownFile);
    }
    return QString();
}

} // namespace ManagementPassword
