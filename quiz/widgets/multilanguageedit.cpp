// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/multilanguageedit.h"

#include "quiz/widgets/spokenname.h"

// Edits one text in three languages. isIncomplete and focusFirstEmptyField apply the same
// emptiness test, so whenever a text is incomplete there is a field to focus.
MultiLanguageEdit::MultiLanguageEdit(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
}

void MultiLanguageEdit::setSubject(const QString &subject)
{
    // Only the first pair names its type; the list's element type is deduced from it.
    for (const auto &[field, caption] : {std::pair{ui.leDE, ui.tlDE}, {ui.leEN, ui.tlEN}, {ui.leEE, ui.tlEE}})
        field->setAccessibleName(SpokenName::ofPart(subject, SpokenName::fromCaption(caption->text())));
}

void MultiLanguageEdit::focusFirstEmptyField()
{
    // Goes in this fixed order; with the last two empty, leEN gets the focus, and with none empty
    // the focus stays put.
    for (QLineEdit *field : {ui.leDE, ui.leEN, ui.leEE}) {
        if (field->text().isEmpty()) {
            field->setFocus();
            return;
        }
    }
}

bool MultiLanguageEdit::isIncomplete() const
{
    return getDEText().isEmpty() || getENText().isEmpty() || getEEText().isEmpty();
}

void MultiLanguageEdit::clear()
{
    ui.leDE->clear();
    ui.leEN->clear();
    ui.leEE->clear();
}
