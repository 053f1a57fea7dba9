// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Reads one line from standard input. On a terminal the prompt goes to standard error and the typed
// characters are not echoed; from a pipe the line is read as it comes.
QString readSecretLine(const QString &prompt);
