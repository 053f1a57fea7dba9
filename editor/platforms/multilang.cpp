// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/platforms/multilang.h"

#include <QPair>
#include <QRegularExpression>

#include <algorithm>

namespace MultiLang {

namespace {

// Whether a file's language code names the bank's language: case aside, and Estonian is "et" in
// files and EE in the bank.
bool sameLanguage(const QString &fileCode, const QString &bankCode)
{
    // Equal codes match first, so a file that writes "ee" finds the bank's EE as well as one that
    // writes "et".
    if (fileCode.compare(bankCode, Qt::CaseInsensitive) == 0)
        return true;
    return fileCode.compare(QLatin1String("et"), Qt::CaseInsensitive) == 0 &&
           bankCode.compare(QLatin1String("EE"), Qt::CaseInsensitive) == 0;
}

// The parts of a text the multi-language filters show for each language, in the order they stand.
QList<QPair<QString, QString>> languageParts(const QString &text)
{
    static const QRegularExpression span(QStringLiteral("<span\\b([^>]*)>(.*?)</span>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    // The attributes are searched apart from the span, so lang may stand before or after class and
    // in either kind of quotes.
    static const QRegularExpression langAttribute(QStringLiteral("\\blang\\s*=\\s*[\"']([^\"']+)[\"']"));
    static const QRegularExpression mlang(QStringLiteral("\\{mlang\\s+([A-Za-z_-]+)\\}(.*?)\\{mlang\\}"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QList<QPair<QString, QString>> parts;
    // Most texts name no language; the expressions are spared them.
    if (text.contains(QLatin1String("multilang"))) {
        for (QRegularExpressionMatchIterator it = span.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString attributes = match.captured(1);
            const QRegularExpressionMatch lang = langAttribute.match(attributes);
            // Both are needed: a span with only a lang attribute, or only the class, is ordinary
            // markup and no language part.
            if (lang.hasMatch() && attributes.contains(QLatin1String("multilang")))
                parts.append({lang.captured(1), match.captured(2)});
        }
    }
    // These parts are added after all spans. Where a text names one language in both forms, the
    // span's part comes first and is the one bankTexts keeps.
    if (text.contains(QLatin1String("{mlang"))) {
        for (QRegularExpressionMatchIterator it = mlang.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            parts.append({match.captured(1), match.captured(2)});
        }
    }
    return parts;
}

} // namespace

LanguageTexts bankTexts(const QString &text, PlatformFile::TextFormat format,
                        const QList<languageType> &languages, const languageType &receiving, int &media)
{
    LanguageTexts texts;
    // Each part goes to every bank language of its code that has no text yet, so the first part
    // wins when a language is named twice. With EE and DE in the bank, "{mlang
    // et}Tere{mlang}{mlang de}Hallo{mlang}" gives "Tere" for EE and "Hallo" for DE.
    for (const auto &[code, part] : languageParts(text)) {
        for (const languageType &language : languages) {
            if (language.state != Deleted && sameLanguage(code, language.countryCode) &&
                texts.indexOf(language.id) < 0)
                texts.append(LanguageText(language.id, PlatformFile::plainTextOf(part, format, media)));
        }
    }
    // Also reached when parts exist but none names a language of the bank; the whole text is then
    // kept, not lost. The result therefore always holds at least one text, though it may be an
    // empty one.
    if (texts.isEmpty())
        texts.append(LanguageText(receiving.id, PlatformFile::plainTextOf(text, format, media)));
    return texts;
}

LanguageTexts truthWords(const LanguageTexts &texts, bool truth, const QList<languageType> &languages,
                         const languageType &receiving)
{
    LanguageTexts words;
    // The words follow the order and the language ids of the given texts, so an answer covers
    // exactly the languages its question has.
    for (int i = 0; i < texts.size(); ++i) {
        const qint64 langId = texts.langId(i);
        const auto language = std::find_if(languages.begin(), languages.end(),
                                           [langId](const languageType &l) { return l.id == langId; });
        // The receiving language may be absent from the list, as nothing requires it to be there;
        // its own country code then chooses the words.
        words.append(LanguageText(
            langId, PlatformFile::truthWord(
                        language != languages.end() ? language->countryCode : receiving.countryCode, truth)));
    }
    return words;
}

} // namespace MultiLang
