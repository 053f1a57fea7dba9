// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/quizcsvreader.h"

#include <QList>
#include <QString>

class DatabaseLumoraApp;

// Stores questions read from quiz CSV files, all or none. A question goes into the first category whose
// name in the current language matches its own exactly; otherwise into a new category with its three
// names, which later questions of the same import reuse. Returns why nothing was stored (a bank that
// cannot be opened or used, SQLite's message), or an empty text.
QString importQuestions(DatabaseLumoraApp &database, const QList<QuizCsvQuestion> &questions);
