#pragma once

#include "changestate.h"

#include <QString>

// One text of an element in one language. New means the file has no row for it yet.
struct LanguageText
{
    LanguageText(int langId, const QString &text, int state) : state(state), langId(langId), text(text) {}

    int state;
    int langId;
    QString text;
};
