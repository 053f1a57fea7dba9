// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/editorlog.h"

Q_LOGGING_CATEGORY(editorSqlLog, "quillstone.sql", QtCriticalMsg)
