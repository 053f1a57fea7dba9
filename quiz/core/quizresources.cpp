// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizresources.h"

#include <QtGlobal>

void initQuizResources()
{
    Q_INIT_RESOURCE(quizresources);
}
