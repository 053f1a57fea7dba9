// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/importwidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Collects a language and a file path and hands both over through done. The file button only emits
// getFile; the path comes back through setPath, which decides whether the import button can be
// pressed. updateLanguageType has to supply the languages, and each opening through
// openImportWidget starts without a file.
ImportWidget::ImportWidget(QWidget *parent)
    : QWidget(parent), cancelButton(new QPushButton(QStringLiteral("Cancel"))),
      importButton(new QPushButton(QStringLiteral("IMPORT!"))),
      fileButton(new QPushButton(QStringLiteral("Chose File"))),
      languageLabel(new QLabel(QStringLiteral("Language:"))), fileLabel(new QLabel(QStringLiteral("File:"))),
      languageBox(new QComboBox)
{
    setWindowTitle(QStringLiteral("Import a Single Language *.CSV File"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(languageLabel, 1, 0);
    layout->addWidget(languageBox, 1, 1);
    layout->addWidget(fileLabel, 2, 0);
    layout->addWidget(fileButton, 2, 1);
    layout->addWidget(cancelButton, 4, 0);
    layout->addWidget(importButton, 4, 2);
    layout->setRowStretch(2, 10);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    importButton->setObjectName(QStringLiteral("import"));
    fileButton->setObjectName(QStringLiteral("chooseFile"));
    languageBox->setObjectName(QStringLiteral("language"));
    languageLabel->setBuddy(languageBox); // names the box for a screen reader
    importButton->setDefault(true);
    resize(420, 160);

    connect(cancelButton, &QPushButton::clicked, this, &ImportWidget::onCloseBtn);
    connect(importButton, &QPushButton::clicked, this, &ImportWidget::onConfirmBtn);
    connect(fileButton, &QPushButton::clicked, this, &ImportWidget::getFile);
}

void ImportWidget::updateLanguageType(QList<languageType> nLT)
{
    // Keeps the box from signalling while it is emptied and refilled.
    const QSignalBlocker blocker(languageBox);
    languageBox->clear();
    // Box and list are filled in the same order, so a box position is also a position in
    // languages. They must change together.
    languages = nLT;
    for (const languageType &language : qAsConst(languages))
        languageBox->addItem(language.countryCode);
}

void ImportWidget::openImportWidget()
{
    // The path of the last import is dropped, so the import button is disabled until a file is
    // chosen again.
    chosenPath.clear();
    checkForValidation();
    show();
    raise();
    activateWindow();
    fileButton->setFocus();
}

void ImportWidget::setPath(QString path)
{
    chosenPath = path;
    checkForValidation();
}

void ImportWidget::checkForValidation()
{
    // The file is looked up only when the path is set or cleared, not again on confirming.
    importButton->setEnabled(!chosenPath.isEmpty() && QFileInfo::exists(chosenPath));
    fileButton->setToolTip(chosenPath);
}

void ImportWidget::onConfirmBtn()
{
    close();
    // The position is -1 while the box is empty, so it is checked before it is used to find the
    // language's id.
    const int position = languageBox->currentIndex();
    const qint64 langId = languages.isEmpty() || position < 0 ? 1 : languages.at(position).id;
    emit done(chosenPath, langId);
}

void ImportWidget::onCloseBtn()
{
    close();
    emit aborted();
}

void ImportWidget::closeEvent(QCloseEvent *event)
{
    emit aborted();
    event->accept();
}
