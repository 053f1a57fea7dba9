// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Who answers the quiz on this machine: an id made once per machine and user, which every result
// carries, and the name the learner may give in the settings (empty when none). Both are kept in the
// quiz's settings file, never in the bank.
struct Learner
{
    QString id;
    QString name;
    bool practisesWeakQuestions = false; // "Practise weak questions" in the settings

    // The learner of this machine and user; the id is made on first use.
    static Learner current();
    // Keeps the name; false when the settings file cannot be written.
    static bool setName(const QString &name);
    static bool setPractisesWeakQuestions(bool practises);
};
