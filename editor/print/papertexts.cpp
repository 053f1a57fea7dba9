// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/print/papertexts.h"

// Chooses a printed test's fixed words by country code, whatever its case; the page text keeps %1
// and %2 for the layout to fill with page number and page count.
PaperTexts PaperTexts::of(const QString &countryCode)
{
    const QString code = countryCode.toUpper();
    // Values fill the struct by position: test, name, date, page, key.
    if (code == QLatin1String("DE"))
        return {QStringLiteral("Test"), QStringLiteral("Name:"), QStringLiteral("Datum:"),
                QStringLiteral("Seite %1 von %2"), QStringLiteral("Lösungen")};
    if (code == QLatin1String("EE"))
        return {QStringLiteral("Kontrolltöö"), QStringLiteral("Nimi:"), QStringLiteral("Kuupäev:"),
                QStringLiteral("Lehekülg %1 / %2"), QStringLiteral("Õiged vastused")};
    return {QStringLiteral("Test"), QStringLiteral("Name:"), QStringLiteral("Date:"),
            QStringLiteral("Page %1 of %2"), QStringLiteral("Answer key")};
}
