#pragma once

#include <QLoggingCategory>

// What the importers found wrong in a file, for maintainers; on with
// QT_LOGGING_RULES="quillstone.import=true".
Q_DECLARE_LOGGING_CATEGORY(importLog)
