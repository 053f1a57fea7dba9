// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/findpanel.h"

#include "editor/ui/jumplist.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

FindPanel::FindPanel(QWidget *parent)
    : QWidget(parent), field(new QLineEdit(this)), count(new QLabel(this)), results(new JumpList(this))
{
    field->setObjectName(QStringLiteral("findField"));
    field->setPlaceholderText(tr("Find in every text of every language"));
    field->setAccessibleName(tr("Find"));
    field->setClearButtonEnabled(true);
    results->setObjectName(QStringLiteral("findResults"));
    results->setAccessibleName(tr("Found texts"));
    count->setObjectName(QStringLiteral("findCount"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(field);
    layout->addWidget(count);
    layout->addWidget(results);
    connect(field, &QLineEdit::textChanged, this, &FindPanel::search);
    // Return goes from the field to the results, searching again after the bank changed.
    connect(field, &QLineEdit::returnPressed, results, [this] {
        // An edit of the bank empties the results but leaves the words in the field, so Return has
        // to search before there is a row to go to.
        if (results->count() == 0)
            search();
        results->setFocus();
        results->setCurrentRow(0);
    });
    connect(results, &JumpList::jumpTo, this, &FindPanel::jumpTo);
}

void FindPanel::setBank(const UserDataBase *newBank, qint64 shownLangId)
{
    bank = newBank;
    langId = shownLangId;
    // An empty path names no element, so the index made from the former bank is dropped.
    bankEdited({});
}

void FindPanel::bankEdited(const ElementPath &onlyFieldsOf)
{
    // When only the texts of one element changed, the index is mended in place. After other
    // changes it is dropped, and the next search builds it anew.
    if (index && onlyFieldsOf.isValid())
        index->replaceTexts(*bank, onlyFieldsOf);
    else
        index.reset();
    // The next search is given this result, so it must not outlive the bank's state it was found
    // in.
    last = {};
    // Results name places the edit may have moved; a search of a large bank is not run at every edit.
    if (results->count() > 0) {
        results->clear();
        count->setText(tr("The bank has changed; type on or press Return to search again."));
    }
}

void FindPanel::setPlaceLanguage(qint64 shownLangId)
{
    langId = shownLangId;
    if (results->count() > 0)
        search();
}

void FindPanel::focusField()
{
    field->setFocus();
    field->selectAll();
}

void FindPanel::search()
{
    results->clear();
    count->clear();
    if (!bank || field->text().isEmpty())
        return;
    // Built at the first search, so a bank in which nobody searches costs nothing.
    if (!index)
        index = std::make_unique<BankSearch>(*bank);
    last = index->find(field->text(), shownHits, &last);
    const BankSearch::Result &found = last;
    // The total counts the hits beyond the limit too: 500 found and 200 returned reads "500 texts,
    // the first 200 shown".
    count->setText(found.total > found.hits.size()
                       ? tr("%1 texts, the first %2 shown").arg(found.total).arg(found.hits.size())
                       : tr("%n text(s)", nullptr, found.total));
    for (const BankSearch::Hit &hit : found.hits) {
        const auto code = std::find_if(bank->languages.begin(), bank->languages.end(),
                                       [&hit](const languageType &l) { return l.id == hit.langId; });
        // A language the bank does not list is shown by its number.
        const QString language =
            code != bank->languages.end() ? code->countryCode : QString::number(hit.langId);
        const QString kind = hit.explanation ? tr("explanation") : QString();
        // The words found first, wherever they stand in a long text; the place below them.
        const Excerpt excerpt = excerptOf(textOf(*bank, hit), field->text());
        // All parts are filled in by one call, so a "%2" inside a found text stays as it is. The
        // excerpt has to open the row, because its start and length are counted from there.
        results->addPlace(QStringLiteral("%1\n%2 [%3%4]")
                              .arg(excerpt.text, placeOf(*bank, hit, langId), language,
                                   kind.isEmpty() ? QString() : QStringLiteral(", ") + kind),
                          hit.category, hit.question, hit.answer, excerpt.start, excerpt.length);
    }
}
