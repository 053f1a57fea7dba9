// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/platformdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Lets the user pick a file format and a bank language, which the caller then reads through
// format(), language() and fileFilter(). The purpose changes only the wording; the choices are the
// same for import and export. Languages marked Deleted are not offered, and m_languages holds the
// offered ones in the order of the box, so that a box position leads back to the whole language
// entry. The getters read the boxes at the time of the call.
PlatformDialog::PlatformDialog(Purpose purpose, const QList<languageType> &languages, QWidget *parent)
    : QDialog(parent), m_format(new QComboBox(this)), m_language(new QComboBox(this))
{
    const bool importing = purpose == Purpose::Import;
    setObjectName(QStringLiteral("platformDialog"));
    setWindowTitle(importing ? tr("Import from a learning platform") : tr("Export for a learning platform"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(
        importing
            ? tr("Multiple-choice and true/false questions come in; other kinds of questions are left out "
                 "and named. The texts go into the language chosen here.")
            : tr("The questions go out in the language chosen here. A question the format cannot hold "
                 "is left out and named."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto *form = new QFormLayout;
    m_format->setObjectName(QStringLiteral("platformFormat"));
    // The enum value travels as the item's data, so format() depends neither on the order of the
    // entries nor on their translated text.
    m_format->addItem(tr("GIFT (categories, feedback, several right answers)"), int(PlatformFormat::Gift));
    m_format->addItem(tr("Moodle XML (every language of the bank)"), int(PlatformFormat::MoodleXml));
    m_format->addItem(tr("Aiken (one right answer a question)"), int(PlatformFormat::Aiken));
    form->addRow(tr("&Format:"), m_format);
    m_language->setObjectName(QStringLiteral("platformLanguage"));
    for (const languageType &language : languages) {
        if (language.state == Deleted)
            continue;
        // Both lists grow together: if the second of three languages is deleted, the third stands
        // at position 1 in the box and in m_languages, though at 2 in languages.
        m_languages.append(language);
        m_language->addItem(language.countryCode);
    }
    form->addRow(importing ? tr("&Texts into:") : tr("&Texts in:"), m_language);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *chooseFile =
        buttons->addButton(importing ? tr("&Choose the file...") : tr("&Choose where to write..."),
                           QDialogButtonBox::AcceptRole);
    chooseFile->setObjectName(QStringLiteral("chooseFile"));
    chooseFile->setDefault(true);
    // With no language to offer, because the list is empty or all are deleted, only Cancel is
    // left.
    chooseFile->setEnabled(!m_languages.isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

PlatformFormat PlatformDialog::format() const
{
    return PlatformFormat(m_format->currentData().toInt());
}

languageType PlatformDialog::language() const
{
    // An empty box reports -1, for which value() returns a default-constructed entry where at()
    // would be out of range.
    return m_languages.value(m_language->currentIndex());
}

QString PlatformDialog::fileFilter() const
{
    switch (format()) {
    case PlatformFormat::Gift:
        return tr("GIFT files (*.gift *.txt);;All files (*)");
    case PlatformFormat::MoodleXml:
        return tr("Moodle XML files (*.xml);;All files (*)");
    case PlatformFormat::Aiken:
        // Aiken leaves the switch for the return below, which also gives every path a result.
        break;
    }
    return tr("Aiken files (*.txt);;All files (*)");
}
