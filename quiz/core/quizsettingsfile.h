// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

// The quiz's settings file of the user on this machine (management password, bank address, and the quiz
// settings when the bank is on a server).
QSettings quizSettingsFile();
