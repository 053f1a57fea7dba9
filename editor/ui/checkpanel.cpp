#include "editor/ui/checkpanel.h"

#include "editor/model/bankcheck.h"
#include "editor/model/translationcoverage.h"
#include "editor/ui/jumplist.h"

#include <QLabel>
#include <QVBoxLayout>

CheckPanel::CheckPanel(QWidget *parent)
    : QWidget(parent), coverage(new QLabel(this)), summary(new QLabel(this)), problems(new JumpList(this))
{
    coverage->setObjectName(QStringLiteral("coverage"));
    coverage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary->setObjectName(QStringLiteral("checkSummary"));
    problems->setObjectName(QStringLiteral("problems"));
    problems->setAccessibleName(tr("Problems"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(coverage);
    layout->addWidget(summary);
    layout->addWidget(problems);
    connect(problems, &JumpList::jumpTo, this, &CheckPanel::jumpTo);
}

void CheckPanel::markOutOfDate()
{
    summary->setText(tr("The bank has changed since this check; check again to see it as it is now."));
}

void CheckPanel::check(const UserDataBase *bank)
{
    problems->clear();
    coverage->clear();
    summary->clear();
    if (!bank)
        return;
    QStringList languages;
    for (const LanguageCoverage &language : translationCoverage(*bank)) {
        languages.append(tr("%1: %2 texts, %3 missing, %4 SAMPLE TEXT")
                             .arg(language.countryCode)
                             .arg(language.texts)
                             .arg(language.missing)
                             .arg(language.sample));
    }
    coverage->setText(languages.join(QLatin1Char('\n')));
    const QList<BankCheck::Problem> found = BankCheck::check(*bank);
    summary->setText(found.isEmpty() ? tr("No problems found.")
                                     : tr("%n problem(s):", nullptr, found.size()));
    for (const BankCheck::Problem &problem : found)
        problems->addPlace(BankCheck::describe(problem), problem.category, problem.question, problem.answer);
}
