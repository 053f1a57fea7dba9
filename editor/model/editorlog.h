#pragma once

#include <QLoggingCategory>

// Failed SQL statements of the editor; on with QT_LOGGING_RULES="quillstone.sql=true".
Q_DECLARE_LOGGING_CATEGORY(editorSqlLog)
