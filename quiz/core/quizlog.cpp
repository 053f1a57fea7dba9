#include "quiz/core/quizlog.h"

Q_LOGGING_CATEGORY(quizSqlLog, "lumoraquiz.sql", QtCriticalMsg)
