#pragma once

#include <QLoggingCategory>

// Failed SQL statements of the quiz application; on with QT_LOGGING_RULES="lumoraquiz.sql=true".
Q_DECLARE_LOGGING_CATEGORY(quizSqlLog)
