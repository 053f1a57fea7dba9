// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the readers of the learning platforms' formats (GIFT, Aiken, Moodle XML): they must
// never crash, and a file they refuse yields no categories.
#include "editor/platforms/platformformat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QList<languageType> languages{languageType(1, QStringLiteral("DE")),
                                        languageType(2, QStringLiteral("EN")),
                                        languageType(3, QStringLiteral("EE"))};
    for (PlatformFormat format : {PlatformFormat::Gift, PlatformFormat::Aiken, PlatformFormat::MoodleXml}) {
        const ImportedQuestions parsed =
            PlatformFormats::parse(format, bytes, QStringLiteral("f"), languages, languages.at(2));
        if (!parsed.problem.isEmpty() && !parsed.categories.isEmpty())
            std::abort();
    }
    return 0;
}
