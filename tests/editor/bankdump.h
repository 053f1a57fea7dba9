// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankcsvexport.h"
#include "editor/model/userdatabase.h"

#include <QBuffer>
#include <QStringList>

// A readable line per element of a bank, for comparing whole banks in tests.
inline QStringList dumpTexts(const LanguageTexts &texts)
{
    // One entry gives one line of language id, state number and text, so a New entry (0) for
    // language 1 reads "1/0/Tiere DE".
    QStringList lines;
    for (const LanguageText &text : texts)
        lines << QStringLiteral("%1/%2/%3").arg(text.langId).arg(text.state).arg(text.text);
    return lines;
}

// The editor's CSV export of the bank as text, behind its byte-order mark.
inline QString exportedCsv(const UserDataBase &bank)
{
    // The buffer keeps the export in its own byte array, which can still be read after the write.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // A refused write and a missing byte-order mark both end in the same fixed text.
    if (!BankCsvExport::write(bank, file) || !file.data().startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("export failed");
    // The mark takes three bytes in UTF-8, so the returned text starts at the first character of
    // the CSV itself.
    return QString::fromUtf8(file.data().mid(3));
}

// Walks languages first, then categories with their questions and answers, all in stored order.
// Nothing is filtered by state, so elements marked Deleted are listed too, and a change of order,
// id or state shows up as a difference.
inline QStringList dumpBank(const UserDataBase &bank)
{
    QStringList lines;
    for (const languageType &language : bank.languages)
        lines
            << QStringLiteral("lang %1 %2 %3").arg(language.id).arg(language.state).arg(language.countryCode);
    for (const Category &category : bank.categories) {
        lines << QStringLiteral("category %1 %2 [%3]")
                     .arg(category.id)
                     .arg(category.state)
                     .arg(dumpTexts(category.texts).join(QStringLiteral(" | ")));
        for (const Question &question : category.questions) {
            lines << QStringLiteral("  question %1 in %2 %3 [%4]")
                         .arg(question.id)
                         .arg(question.categoryId)
                         .arg(question.state)
                         .arg(dumpTexts(question.texts).join(QStringLiteral(" | ")));
            for (const Answer &answer : question.answers) {
                // Carries both parent ids beside the answer's own, so an id that was not handed
                // down to the answers is visible here.
                lines << QStringLiteral("    answer %1 of %2 in %3 %4 %5 [%6] {%7}")
                             .arg(answer.id)
                             .arg(answer.questionId)
                             .arg(answer.categoryId)
                             .arg(answer.isTrue() ? QStringLiteral("right") : QStringLiteral("wrong"))
                             .arg(answer.state)
                             .arg(dumpTexts(answer.texts).join(QStringLiteral(" | ")))
                             .arg(dumpTexts(answer.explanations).join(QStringLiteral(" | ")));
            }
        }
    }
    return lines;
}
