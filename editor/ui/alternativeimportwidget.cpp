// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/alternativeimportwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

// Narrows the multi-language import dialog to a file with three fixed languages: the slider for
// their number is hidden and held at 3, and the rows are named German, English and Estonian in
// that order.
AlternativeImportWidget::AlternativeImportWidget(QWidget *parent) : MultiLangImportWidget(parent)
{
    slider->hide();
    countLabel->hide();
    slider->setRange(3, 3);
    slider->setValue(3);
    slider->blockSignals(true);
    // The slider's signals are blocked from here on, so the handler is called by hand to bring the
    // rows in line with the value 3.
    onSliderMoved();
    setWindowTitle(QStringLiteral("Import *.CSV from the Lumora Quiz App!"));
}

void AlternativeImportWidget::updateLang(QList<languageType> ll)
{
    languages = ll;
    checkIfImportable();
    rowsWidget->setEnabled(!languages.isEmpty());
    informationLabel->setText(languages.isEmpty()
                                  ? QStringLiteral("Looks Like your Database does not have any Languages")
                                  : QStringLiteral("You must have at least 3 Languages!"));
    syncComboBoxes();
    for (QComboBox *box : qAsConst(boxes))
        updateComboBox(box);
    // Asked again because the boxes were refilled after the first check.
    checkIfImportable();
}

void AlternativeImportWidget::syncComboBoxes()
{
    setRowCount(3);
    labelRows();
}

void AlternativeImportWidget::labelRows()
{
    const QStringList names = {QStringLiteral("German-->"), QStringLiteral("English->"),
                               QStringLiteral("Estonia->")};
    // This local list hides the member of the same name that updateLang sets.
    const QStringList languages = {tr("German"), tr("English"), tr("Estonian")};
    for (int row = 0; row < labels.size() && row < names.size(); ++row) {
        labels.at(row)->setText(names.at(row));
        boxes.at(row)->setAccessibleName(languages.at(row)); // the arrows are no word to say
    }
}

void AlternativeImportWidget::openAltImportWidget()
{
    onNewPath(QString());
    showAndFocus();
    labelRows();
}
