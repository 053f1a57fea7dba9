// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/userdatabase.h"

#include <QList>

// How far each saved language of a bank is translated: over the texts of the elements a save keeps
// (category names, questions, answers, and the explanations of right answers), how many it has, lacks
// (empty or missing) or still holds as " SAMPLE TEXT ".
struct LanguageCoverage
{
    qint64 langId;
    QString countryCode;
    int texts = 0;
    int missing = 0;
    int sample = 0;
};

QList<LanguageCoverage> translationCoverage(const UserDataBase &bank);

// Whether an element, or what it holds, lacks the language or still holds " SAMPLE TEXT " in it, over the
// texts the coverage counts.
bool lacksLanguage(const Category &category, qint64 langId);
bool lacksLanguage(const Question &question, qint64 langId);
bool lacksLanguage(const Answer &answer, qint64 langId);
