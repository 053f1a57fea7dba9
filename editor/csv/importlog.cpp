#include "editor/csv/importlog.h"

Q_LOGGING_CATEGORY(importLog, "quillstone.import", QtInfoMsg)
