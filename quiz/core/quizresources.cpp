#include "quiz/core/quizresources.h"

#include <QtGlobal>

void initQuizResources()
{
    Q_INIT_RESOURCE(quizresources);
}
