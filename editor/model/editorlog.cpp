#include "editor/model/editorlog.h"

Q_LOGGING_CATEGORY(editorSqlLog, "quillstone.sql", QtCriticalMsg)
