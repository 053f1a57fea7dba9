// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// What the importers found wrong in a file, for maintainers; on with
// QT_LOGGING_RULES="quillstone.import=true".
Q_DECLARE_LOGGING_CATEGORY(importLog)
