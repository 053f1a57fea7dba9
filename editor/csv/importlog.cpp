// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/csv/importlog.h"

Q_LOGGING_CATEGORY(importLog, "quillstone.import", QtInfoMsg)
