#pragma once

#include <QString>

// The password that guards question management. The application's settings file holds only its
// Argon2id hash (setting "managementPassword"); without a readable setting the delivered password
// applies.
namespace ManagementPassword {

// Exact comparison: case-sensitive, nothing trimmed.
bool verify(const QString &candidate);
// Stores the hash of a new password; returns why it could not be stored, or an empty text.
QString change(const QString &newPassword);
QString settingsFileName();

} // namespace ManagementPassword
