// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/translationcoverage.h"

#include "editor/model/bankcheck.h"

namespace {

// Adds one text list to the totals of every language in the coverage. Exactly one counter goes up
// per language and call, so texts, missing and sample add up to the same sum for each language.
void count(QList<LanguageCoverage> &coverage, const LanguageTexts &texts)
{
    for (LanguageCoverage &language : coverage) {
        switch (BankCheck::textState(texts, language.langId)) {
        case BankCheck::TextState::Missing:
            ++language.missing;
            break;
        case BankCheck::TextState::Sample:
            ++language.sample;
            break;
        // A TooLong text is there all the same, so it counts as a text the language has; lacks()
        // draws the same line.
        case BankCheck::TextState::TooLong:
        case BankCheck::TextState::Fine:
            ++language.texts;
            break;
        }
    }
}

// Has to agree with count(): what goes to missing or sample there is lacking here. Otherwise the
// lacksLanguage functions would contradict the coverage figures.
bool lacks(const LanguageTexts &texts, qint64 langId)
{
    const BankCheck::TextState state = BankCheck::textState(texts, langId);
    return state == BankCheck::TextState::Missing || state == BankCheck::TextState::Sample;
}

} // namespace

QList<LanguageCoverage> translationCoverage(const UserDataBase &bank)
{
    QList<LanguageCoverage> coverage;
    for (const languageType &language : savedLanguages(bank))
        coverage.append({language.id, language.countryCode});
    for (const Category &category : bank.categories) {
        // Skipping a deleted category skips all it holds, even questions and answers whose own
        // state is not Deleted.
        if (category.state == Deleted)
            continue;
        count(coverage, category.texts);
        for (const Question &question : category.questions) {
            if (question.state == Deleted)
                continue;
            count(coverage, question.texts);
            for (const Answer &answer : question.answers) {
                if (answer.state == Deleted)
                    continue;
                count(coverage, answer.texts);
                // A right answer adds two lists per language, its text and its explanation; a
                // wrong answer adds one.
                if (answer.isTrue())
                    count(coverage, answer.explanations);
            }
        }
    }
    return coverage;
}

bool lacksLanguage(const Answer &answer, qint64 langId)
{
    // A deleted answer lacks nothing, and a wrong answer's missing explanation is not held against
    // it.
    return answer.state != Deleted &&
           (lacks(answer.texts, langId) || (answer.isTrue() && lacks(answer.explanations, langId)));
}

bool lacksLanguage(const Question &question, qint64 langId)
{
    if (question.state == Deleted)
        return false;
    // The element's own text is tested first, then what it holds, stopping at the first gap.
    if (lacks(question.texts, langId))
        return true;
    for (const Answer &answer : question.answers) {
        if (lacksLanguage(answer, langId))
            return true;
    }
    return false;
}

bool lacksLanguage(const Category &category, qint64 langId)
{
    if (category.state == Deleted)
        return false;
    if (lacks(category.texts, langId))
        return true;
    for (const Question &question : category.questions) {
        if (lacksLanguage(question, langId))
            return true;
    }
    return false;
}
