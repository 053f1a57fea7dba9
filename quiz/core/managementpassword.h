// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The password that guards question management. The application's settings file holds only its
// Argon2id hash (setting "managementPassword"). Before the file exists (first start) the delivered
// password applies; a file that exists but cannot be read or holds no valid hash refuses every password.
namespace ManagementPassword {

// Exact comparison: case-sensitive, nothing trimmed.
// problem, when given, says why every password is refused.
bool verify(const QString &candidate, QString *problem = nullptr);
// Stores the hash of a new password; returns why it could not be stored, or an empty text. note, when
// given, says what else happened to the file.
QString change(const QString &newPassword, QString *note = nullptr);
QString settingsFileName();

} // namespace ManagementPassword
