// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/languagetexts.h"
#include "editor/model/languagetype.h"
#include "editor/platforms/platformfile.h"

#include <QList>
#include <QString>

// The platforms' multi-language filters: a text written in several languages, as
// <span lang="de" class="multilang">...</span> or {mlang de}...{mlang}, in any format of text.
namespace MultiLang {

// The text as the bank's texts in the format's plain form: one per bank language whose code a part
// names (case aside; Estonian is "et" in files and EE in the bank), else the whole text in the
// language receiving. Media met are counted in media.
LanguageTexts bankTexts(const QString &text, PlatformFile::TextFormat format,
                        const QList<languageType> &languages, const languageType &receiving, int &media);

// The word True or False in each language of texts, each in that language's words.
LanguageTexts truthWords(const LanguageTexts &texts, bool truth, const QList<languageType> &languages,
                         const languageType &receiving);

} // namespace MultiLang
