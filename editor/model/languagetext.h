// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/changestate.h"

#include <QString>

// One text of an element in one language. New means the file has no row for it yet.
struct LanguageText
{
    LanguageText(qint64 langId = 0, const QString &text = QString(), int state = Unchanged)
        : state(state), langId(langId), text(text)
    {}

    int state;
    qint64 langId;
    QString text;
};
