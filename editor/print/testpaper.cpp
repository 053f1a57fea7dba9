// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/print/testpaper.h"

#include "editor/model/userdatabase.h"

#include <algorithm>
#include <random>

namespace {

// Fisher-Yates with the generator's raw numbers: the standard library's distributions and shuffle may
// differ between libraries, and a seed must give the same test wherever it is printed.
template <class T> void shuffle(QList<T> &items, std::mt19937 &random)
{
    for (int i = items.size() - 1; i > 0; --i)
        items.swapItemsAt(i, int(random() % quint32(i + 1)));
}

// The questions of the chosen categories that a test can ask, in bank order; without counts those left
// out for having no answers.
QList<const Question *> askable(const UserDataBase &bank, const QList<qint64> &categoryIds, int &without)
{
    QList<const Question *> questions;
    without = 0;
    for (const Category &category : bank.categories) {
        if (category.state == Deleted || (!categoryIds.isEmpty() && !categoryIds.contains(category.id)))
            continue;
        for (const Question &question : category.questions) {
            if (question.state == Deleted)
                continue;
            const bool answered = std::any_of(question.answers.begin(), question.answers.end(),
                                              [](const Answer &answer) { return answer.state != Deleted; });
            if (answered)
                questions.append(&question);
            else
                ++without;
        }
    }
    return questions;
}

} // namespace

int TestPaper::available(const UserDataBase &bank, const QList<qint64> &categoryIds)
{
    int without = 0;
    return int(askable(bank, categoryIds, without).size());
}

TestPaper TestPaper::draw(const UserDataBase &bank, const TestChoice &choice)
{
    TestPaper paper;
    paper.choice = choice;
    for (const languageType &language : bank.languages) {
        if (language.id == choice.langId)
            paper.countryCode = language.countryCode;
    }
    QList<const Question *> questions = askable(bank, choice.categoryIds, paper.withoutAnswers);
    std::mt19937 random(choice.seed);
    if (choice.shuffled)
        shuffle(questions, random);
    if (choice.count > 0 && choice.count < questions.size())
        questions.erase(questions.begin() + choice.count, questions.end());
    for (const Question *question : questions) {
        PaperQuestion printed;
        printed.text = textForLanguage(question->texts, choice.langId);
        for (const Answer &answer : question->answers) {
            if (answer.state == Deleted)
                continue;
            const int explanation = answer.explanations.indexOf(choice.langId);
            printed.answers.append(
                {textForLanguage(answer.texts, choice.langId), answer.isTrue(),
                 answer.isTrue() && explanation >= 0 ? answer.explanations.text(explanation) : QString()});
        }
        if (choice.shuffled)
            shuffle(printed.answers, random);
        paper.questions.append(printed);
    }
    return paper;
}

QString TestPaper::letter(int index)
{
    const QChar first = QLatin1Char(char('a' + index % 26));
    return index < 26 ? QString(first) : letter(index / 26 - 1) + first;
}
