// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/multilangimportwidget.h"

#include "common/widgets/dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSlider>

// Collects a CSV file and one bank language per row, and hands both over in a single import
// signal. The slider sets the number of rows, updateLang supplies the languages and with them the
// slider's range, and setRowCount keeps boxes and labels in step. Every change of file, row or
// language ends in checkIfImportable, which alone enables the Import button. A box position is an
// index into languages, so the boxes are refilled whenever that list is replaced. Importing,
// aborting and closing each report through onWindowClose.
MultiLangImportWidget::MultiLangImportWidget(QWidget *parent)
    : QWidget(parent), abortButton(new QPushButton(QStringLiteral("Abort"))),
      importButton(new QPushButton(QStringLiteral("Import"))),
      fileButton(new QPushButton(QStringLiteral("Select File"))), slider(new QSlider(Qt::Horizontal)),
      countLabel(new QLabel), fileLabel(new QLabel(QStringLiteral("File: "))), informationLabel(new QLabel),
      scrollArea(new QScrollArea), rowsWidget(new QWidget), rowsLayout(new QGridLayout(rowsWidget))
{
    setWindowTitle(QStringLiteral("Import a Multi Language *.CSV File"));
    // This lifts the slider from 0 to 1 before its signal is connected, so the first row comes
    // from the direct onSliderMoved() call below.
    slider->setRange(1, 5);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(rowsWidget);
    rowsLayout->setAlignment(Qt::AlignTop);
    informationLabel->setWordWrap(true);
    auto *layout = new QGridLayout(this);
    layout->addWidget(fileLabel, 0, 0);
    layout->addWidget(fileButton, 0, 1);
    layout->addWidget(countLabel, 1, 0);
    layout->addWidget(slider, 1, 1);
    layout->addWidget(scrollArea, 2, 0, 1, 3);
    layout->addWidget(abortButton, 5, 0);
    layout->addWidget(importButton, 5, 2);
    layout->addWidget(informationLabel, 8, 0, 1, 3);
    abortButton->setObjectName(QStringLiteral("abort"));
    importButton->setObjectName(QStringLiteral("import"));
    fileButton->setObjectName(QStringLiteral("chooseFile"));
    slider->setObjectName(QStringLiteral("languageCount"));
    slider->setAccessibleName(tr("Number of languages"));
    // A frame around the rows, no stop for the keyboard: Tab goes to the rows' boxes.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    informationLabel->setObjectName(QStringLiteral("information"));
    importButton->setDefault(true);
    resize(520, 360);

    connect(slider, &QSlider::valueChanged, this, &MultiLangImportWidget::onSliderMoved);
    connect(abortButton, &QPushButton::clicked, this, &MultiLangImportWidget::abort);
    connect(fileButton, &QPushButton::clicked, this, [this] {
        const QString file =
            Dialogs::openFileName(this, windowTitle(), QString(), QStringLiteral("CSV (*.csv *.CSV)"));
        // An empty answer leaves the earlier file in place.
        if (!file.isEmpty())
            onNewPath(file);
    });
    connect(importButton, &QPushButton::clicked, this, &MultiLangImportWidget::onImportBtn);
    // The slider is connected by now: this call builds one row, then the empty list sets the range
    // to 0..0, the value falls from 1 to 0 and the signal removes the row again. Both calls lead
    // to virtual methods, which in a constructor resolve to this class's versions.
    onSliderMoved();
    updateLang({});
}

void MultiLangImportWidget::updateLang(QList<languageType> ll)
{
    languages = ll;
    checkIfImportable();
    slider->setEnabled(!languages.isEmpty());
    rowsWidget->setEnabled(!languages.isEmpty());
    if (languages.isEmpty()) {
        slider->setRange(0, 0);
        informationLabel->setText(QStringLiteral("Looks Like your Database does not have any Languages"));
    } else {
        // A new range clamps the value, and a changed value runs onSliderMoved at once. With four
        // rows and two languages left, the slider falls to 2 and two rows go before the loop below
        // refills the rest; after an empty list it rises from 0 to 1 and the first row appears.
        slider->setRange(1, languages.size());
        informationLabel->setText(
            QStringLiteral("If you want to import more Languages, you need to add more into the Database"));
    }
    for (QComboBox *box : qAsConst(boxes))
        updateComboBox(box);
    checkIfImportable(); // the refilled boxes have a language chosen again
}

void MultiLangImportWidget::updateComboBox(QComboBox *cBox)
{
    // Clearing and refilling would otherwise run checkIfImportable on a half-filled box. As
    // nothing is signalled, the callers check once themselves afterwards.
    const QSignalBlocker blocker(cBox);
    const int previous = cBox->currentIndex();
    cBox->clear();
    for (const languageType &language : qAsConst(languages))
        cBox->addItem(language.countryCode);
    // A row keeps its language; a new one starts on the next language, so that the usual choice needs
    // no change.
    int row = boxes.indexOf(cBox);
    // setRowCount fills a box before appending it, so the list's size is the row it is about to
    // take.
    if (row < 0)
        row = boxes.size();
    // What is kept is the position. With three languages, a box that stood at 4 falls back to its
    // row, so the box of row 1 gets position 1; without languages the result is -1, no choice.
    cBox->setCurrentIndex(previous >= 0 && previous < cBox->count() ? previous
                                                                    : qMin(row, cBox->count() - 1));
}

void MultiLangImportWidget::onSliderMoved()
{
    countLabel->setText(QStringLiteral("Languages to import: ") + QString::number(slider->value()));
    syncComboBoxes();
    checkIfImportable();
}

void MultiLangImportWidget::syncComboBoxes()
{
    setRowCount(slider->value());
}

void MultiLangImportWidget::setRowCount(int count)
{
    while (boxes.size() < count) {
        auto *box = new QComboBox;
        updateComboBox(box);
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &MultiLangImportWidget::checkIfImportable);
        // Until the box is appended, boxes.size() is the index of the new row, and the label shows
        // it plus one.
        auto *label = new QLabel(tr("Lanugage ") + QString::number(boxes.size() + 1));
        label->setBuddy(box); // names the box for a screen reader
        rowsLayout->addWidget(label, boxes.size(), 0);
        rowsLayout->addWidget(box, boxes.size(), 1);
        boxes.append(box);
        labels.append(label);
    }
    // Rows go from the end, so those left keep their grid row, number and choice. Deleting a
    // widget also takes it out of the layout.
    while (boxes.size() > count) {
        delete boxes.takeLast();
        delete labels.takeLast();
    }
}

void MultiLangImportWidget::checkIfImportable()
{
    // The set drops repeats: three rows with the ids 4, 4 and 7 leave two entries, 2 differs from
    // 3, and Import stays off. A language can thus be chosen for one row only.
    QSet<qint64> chosen;
    bool everyRowChosen = true;
    for (const QComboBox *box : qAsConst(boxes)) {
        const int position = box->currentIndex();
        if (position < 0 || position >= languages.size()) {
            everyRowChosen = false;
            continue;
        }
        chosen.insert(languages.at(position).id);
    }
    // With no rows the first two tests hold by themselves (0 == 0), so the path and the language
    // list decide.
    importButton->setEnabled(everyRowChosen && chosen.size() == boxes.size() && !chosenPath.isEmpty() &&
                             QFileInfo::exists(chosenPath) && !languages.isEmpty());
}

void MultiLangImportWidget::showAndFocus()
{
    show();
    raise();
    activateWindow();
    fileButton->setFocus();
}

void MultiLangImportWidget::openImportWidget()
{
    // Forgetting the earlier file keeps Import off until one is chosen anew; the rows keep their
    // languages.
    onNewPath(QString());
    showAndFocus();
}

void MultiLangImportWidget::onNewPath(QString q)
{
    chosenPath = q;
    fileButton->setToolTip(q);
    checkIfImportable();
}

void MultiLangImportWidget::onImportBtn()
{
    // The ids follow the order of the rows, so a place in the list stands for the row with that
    // index.
    QList<qint64> langIds;
    for (const QComboBox *box : qAsConst(boxes)) {
        const int position = box->currentIndex();
        if (position >= 0 && position < languages.size())
            langIds.append(languages.at(position).id);
    }
    emit import(chosenPath, langIds);
    // hide() sends no close event, so closeEvent does not run and the signal is emitted here;
    // import has gone out before it.
    hide();
    emit onWindowClose();
}

void MultiLangImportWidget::abort()
{
    hide();
    emit onWindowClose();
}

void MultiLangImportWidget::closeEvent(QCloseEvent *event)
{
    emit onWindowClose();
    event->accept();
}
