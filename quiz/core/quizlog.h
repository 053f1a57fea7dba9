// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Failed SQL statements of the quiz application; on with QT_LOGGING_RULES="lumoraquiz.sql=true".
Q_DECLARE_LOGGING_CATEGORY(quizSqlLog)
