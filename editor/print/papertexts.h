// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words a test on paper prints around the bank's texts, in the language of the test: German (DE),
// Estonian (EE) or, for any other country code, English.
struct PaperTexts
{
    QString test; // the title when none is given
    QString name; // "Name:"
    QString date; // "Date:"
    QString page; // "Page %1 of %2"
    QString key;  // "Answer key"

    static PaperTexts of(const QString &countryCode);
};
