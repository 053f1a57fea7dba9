// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizlog.h"

Q_LOGGING_CATEGORY(quizSqlLog, "lumoraquiz.sql", QtCriticalMsg)
