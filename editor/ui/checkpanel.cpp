// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/checkpanel.h"

#include "editor/model/translationcoverage.h"
#include "editor/ui/jumplist.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

// The filter stays empty until check() is given a bank, and showProblems() takes an empty filter
// to mean that there is nothing to report.
CheckPanel::CheckPanel(QWidget *parent)
    : QWidget(parent), coverage(new QLabel(this)), filter(new QComboBox(this)), summary(new QLabel(this)),
      problems(new JumpList(this))
{
    filter->setObjectName(QStringLiteral("problemFilter"));
    auto *filterCaption = new QLabel(tr("Show:"), this);
    filterCaption->setBuddy(filter);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(filter, 1);
    coverage->setObjectName(QStringLiteral("coverage"));
    coverage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary->setObjectName(QStringLiteral("checkSummary"));
    problems->setObjectName(QStringLiteral("problems"));
    problems->setAccessibleName(tr("Problems"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(coverage);
    layout->addLayout(filterRow);
    layout->addWidget(summary);
    layout->addWidget(problems);
    connect(problems, &JumpList::jumpTo, this, &CheckPanel::jumpTo);
    connect(filter, qOverload<int>(&QComboBox::currentIndexChanged), this, &CheckPanel::showProblems);
}

// Only the summary changes: the rows stay as found, and their positions are those of the bank at
// the time of the check.
void CheckPanel::markOutOfDate()
{
    summary->setText(tr("The bank has changed since this check; check again to see it as it is now."));
}

void CheckPanel::check(const UserDataBase *bank)
{
    coverage->clear();
    found.clear();
    // The choice is kept as a country code, not a row number, since languages may have come, gone
    // or moved since the last check. It has to be read before the filter is cleared.
    const QString chosen = filter->currentData().toString();
    // Otherwise clearing and refilling the filter would run showProblems() on a half-built list.
    // The signals stay blocked until the end of this method, which is why it calls showProblems()
    // itself.
    const QSignalBlocker keepTheList(filter);
    filter->clear();
    if (bank) {
        filter->addItem(tr("Every problem"));
        QStringList languages;
        for (const LanguageCoverage &language : translationCoverage(*bank)) {
            languages.append(tr("%1: %2 texts, %3 missing, %4 SAMPLE TEXT")
                                 .arg(language.countryCode)
                                 .arg(language.texts)
                                 .arg(language.missing)
                                 .arg(language.sample));
            filter->addItem(tr("Texts missing in %1").arg(language.countryCode), language.countryCode);
        }
        coverage->setText(languages.join(QLatin1Char('\n')));
        found = BankCheck::check(*bank);
        // findData() gives -1 for a language the bank no longer has; max() turns that into row 0,
        // every problem.
        filter->setCurrentIndex(std::max(0, filter->findData(chosen)));
    }
    showProblems();
}

void CheckPanel::showProblems()
{
    problems->clear();
    summary->clear();
    // No bank was checked, so the summary stays blank rather than claiming that no problems were
    // found.
    if (filter->count() == 0)
        return;
    const QString language = filter->currentData().toString();
    int shown = 0;
    for (const BankCheck::Problem &problem : qAsConst(found)) {
        // These kinds concern a text that one language lacks. With "de" chosen, a MissingText of
        // "de" is listed, while one of "en" and a problem of any other kind are passed over. A new
        // kind of lacking text has to be added here, or the language filters hide it.
        const bool lacking = problem.kind == BankCheck::Kind::EmptyText ||
                             problem.kind == BankCheck::Kind::MissingText ||
                             problem.kind == BankCheck::Kind::SampleText ||
                             problem.kind == BankCheck::Kind::MissingExplanation;
        if (!language.isEmpty() && (!lacking || problem.language != language))
            continue;
        problems->addPlace(BankCheck::describe(problem), problem.category, problem.question, problem.answer);
        ++shown;
    }
    summary->setText(shown == 0 ? tr("No problems found.") : tr("%n problem(s):", nullptr, shown));
}
