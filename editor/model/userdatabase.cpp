#include "editor/model/userdatabase.h"

#include <algorithm>
#include <functional>

namespace {

// Calls the function on the texts of every category, question and answer.
void forEachTextList(QList<Category> &categories, const std::function<void(QList<LanguageText> &)> &visit,
                     bool withExplanations)
{
    for (Category &category : categories) {
        visit(category.texts);
        for (Question &question : category.questions) {
            visit(question.texts);
            for (Answer &answer : question.answers) {
                visit(answer.texts);
                if (withExplanations)
                    visit(answer.explanations);
            }
        }
    }
}

void markElementsNew(QList<Category> &categories)
{
    for (Category &category : categories) {
        category.state = New;
        for (Question &question : category.questions) {
            question.state = New;
            for (Answer &answer : question.answers)
                answer.state = New;
        }
    }
}

} // namespace

bool hasUnsavedChanges(const UserDataBase &bank)
{
    for (const languageType &language : bank.languages) {
        if (language.state != Unchanged)
            return true;
    }
    for (const Category &category : bank.categories) {
        if (category.state != Unchanged)
            return true;
        for (const Question &question : category.questions) {
            if (question.state != Unchanged)
                return true;
            for (const Answer &answer : question.answers) {
                if (answer.state != Unchanged)
                    return true;
            }
        }
    }
    return false;
}

QString textForLanguage(const QList<LanguageText> &texts, qint64 langId)
{
    for (const LanguageText &text : texts) {
        if (text.langId == langId)
            return text.text;
    }
    return QStringLiteral("Sample Text");
}

QList<LanguageText> alignTexts(const QList<LanguageText> &texts, const QList<languageType> &languages)
{
    return alignTexts(languages, [&texts](qint64 langId) -> const LanguageText * {
        auto found = std::find_if(texts.begin(), texts.end(),
                                  [langId](const LanguageText &text) { return text.langId == langId; });
        return found != texts.end() ? &*found : nullptr;
    });
}

bool isAligned(const QList<LanguageText> &texts, const QList<languageType> &languages)
{
    int next = 0;
    for (const languageType &language : languages) {
        if (language.state == New)
            continue;
        if (next == texts.size() || texts.at(next).langId != language.id)
            return false;
        ++next;
    }
    return next == texts.size();
}

void alignBank(QList<Category> &categories, const QList<languageType> &languages)
{
    // Most lists are aligned already; leaving them as they are spares a large bank a copy of every list.
    forEachTextList(
        categories,
        [&languages](QList<LanguageText> &texts) {
            if (!isAligned(texts, languages))
                texts = alignTexts(texts, languages);
        },
        false);
}

void markImported(QList<Category> &categories, qint64 langId)
{
    markElementsNew(categories);
    forEachTextList(
        categories,
        [langId](QList<LanguageText> &texts) {
            if (texts.isEmpty())
                return;
            texts.first().langId = langId;
            texts.first().state = New;
        },
        true);
}

void markAllNew(QList<Category> &categories)
{
    markElementsNew(categories);
    forEachTextList(
        categories,
        [](QList<LanguageText> &texts) {
            for (LanguageText &text : texts)
                text.state = New;
        },
        true);
}
