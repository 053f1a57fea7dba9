// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ui/printtestdialog.h"

#include "common/widgets/dialogs.h"
#include "editor/model/userdatabase.h"
#include "editor/print/testlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>

#include <limits>

// Collects the choices for a test on paper and turns them into a preview or PDF files. The widgets
// themselves hold the choices: choice() reads them anew at each call, and preview() and
// saveAsPdf() each draw a TestPaper from that and the bank, then hand it to TestLayout. A tick
// changed in the category list goes through updateCount(), which refits the number box to the
// questions available. The bank is held by reference, so it must outlive the dialog.
PrintTestDialog::PrintTestDialog(const UserDataBase &bank, qint64 langId, QWidget *parent)
    : QDialog(parent), m_bank(bank), m_categories(new QListWidget), m_count(new QSpinBox),
      m_language(new QComboBox), m_shuffled(new QCheckBox(tr("&Shuffle questions and answers"))),
      m_seed(new QSpinBox), m_title(new QLineEdit), m_dateLine(new QLineEdit),
      m_key(new QCheckBox(tr("Answer &key"))), m_outcome(new QLabel)
{
    setWindowTitle(tr("Print a Test"));
    for (const languageType &language : bank.languages) {
        if (language.state == Deleted)
            continue;
        m_language->addItem(language.countryCode, language.id);
        // The row just added is count() - 1; the index in the bank would not do, as deleted
        // languages are skipped. Without a match the box stays on its first entry.
        if (language.id == langId)
            m_language->setCurrentIndex(m_language->count() - 1);
    }
    for (const Category &category : bank.categories) {
        if (category.state == Deleted)
            continue;
        // The names stay in the language the dialog was opened with, whatever language is picked
        // for the test.
        auto *item = new QListWidgetItem(textForLanguage(category.texts, langId), m_categories);
        item->setData(Qt::UserRole, category.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    m_categories->setObjectName(QStringLiteral("categories"));
    m_count->setObjectName(QStringLiteral("count"));
    m_language->setObjectName(QStringLiteral("language"));
    m_shuffled->setObjectName(QStringLiteral("shuffled"));
    m_seed->setObjectName(QStringLiteral("seed"));
    m_title->setObjectName(QStringLiteral("title"));
    m_dateLine->setObjectName(QStringLiteral("dateLine"));
    m_key->setObjectName(QStringLiteral("key"));
    m_outcome->setObjectName(QStringLiteral("outcome"));
    m_outcome->setWordWrap(true);
    // Named for a screen reader, which reads neither a list nor a number box by its caption.
    m_categories->setAccessibleName(tr("Categories"));
    m_seed->setAccessibleName(tr("Seed"));
    m_shuffled->setChecked(true);
    m_seed->setRange(0, std::numeric_limits<int>::max());
    // The upper bound is exclusive, so a proposed seed lies between 1 and 999999, though the box
    // takes larger ones by hand.
    m_seed->setValue(int(QRandomGenerator::global()->bounded(1, 1000000)));
    m_key->setChecked(true);
    m_dateLine->setPlaceholderText(tr("a line to write on"));
    m_title->setPlaceholderText(tr("the language's word for a test"));

    auto *newSeed = new QPushButton(tr("New S&eed"));
    newSeed->setObjectName(QStringLiteral("newSeed"));
    connect(newSeed, &QPushButton::clicked, this,
            [this] { m_seed->setValue(int(QRandomGenerator::global()->bounded(1, 1000000))); });
    connect(m_shuffled, &QCheckBox::toggled, m_seed, &QWidget::setEnabled);
    connect(m_shuffled, &QCheckBox::toggled, newSeed, &QWidget::setEnabled);
    // Connected only once the list is filled, since setting an item's data or tick emits
    // itemChanged too. The single updateCount() at the end of the constructor does for all of
    // them.
    connect(m_categories, &QListWidget::itemChanged, this, &PrintTestDialog::updateCount);

    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(m_shuffled);
    seedRow->addWidget(m_seed);
    seedRow->addWidget(newSeed);
    auto *form = new QFormLayout;
    auto addRow = [form](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(tr("&Categories:"), m_categories);
    addRow(tr("&Number of questions:"), m_count);
    addRow(tr("&Language:"), m_language);
    form->addRow(seedRow);
    addRow(tr("&Title:"), m_title);
    addRow(tr("&Date line:"), m_dateLine);
    form->addRow(m_key);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // A button of this role neither accepts nor rejects, so the dialog stays open and its outcome
    // line can be read.
    QPushButton *previewButton = buttons->addButton(tr("&Preview..."), QDialogButtonBox::ActionRole);
    QPushButton *pdfButton = buttons->addButton(tr("Save as PD&F..."), QDialogButtonBox::ActionRole);
    previewButton->setObjectName(QStringLiteral("preview"));
    pdfButton->setObjectName(QStringLiteral("savePdf"));
    previewButton->setDefault(true);
    connect(previewButton, &QPushButton::clicked, this, &PrintTestDialog::preview);
    connect(pdfButton, &QPushButton::clicked, this, &PrintTestDialog::saveAsPdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_outcome);
    layout->addWidget(buttons);
    // The range must be set before the value, as a spin box clamps a value to its range. With 12
    // questions available the box starts at 12, with 500 at 20, with none at 0.
    updateCount();
    m_count->setValue(qMin(20, m_count->maximum()));
}

void PrintTestDialog::updateCount()
{
    const int available = TestPaper::available(m_bank, choice().categoryIds);
    // Narrowing the range pulls the value along: at 20 with only 8 questions left it drops to 8,
    // and it stays there when more categories are ticked again. With none available the range is 0
    // to 0.
    m_count->setRange(available == 0 ? 0 : 1, available);
    m_count->setSuffix(tr(" of %1").arg(available));
}

TestChoice PrintTestDialog::choice() const
{
    TestChoice choice;
    for (int row = 0; row < m_categories->count(); ++row) {
        const QListWidgetItem *item = m_categories->item(row);
        if (item->checkState() == Qt::Checked)
            choice.categoryIds.append(item->data(Qt::UserRole).toLongLong());
    }
    // None chosen is none, not every one.
    if (choice.categoryIds.isEmpty())
        choice.categoryIds.append(-1);
    choice.count = m_count->value();
    // A box without any language has no current data, which gives the id 0.
    choice.langId = m_language->currentData().toLongLong();
    choice.shuffled = m_shuffled->isChecked();
    choice.seed = quint32(m_seed->value());
    // A placeholder is no text: a title or date line left untouched is handed over as an empty
    // string.
    choice.title = m_title->text();
    choice.dateLine = m_dateLine->text();
    return choice;
}

bool PrintTestDialog::withKey() const
{
    return m_key->isChecked();
}

void PrintTestDialog::preview()
{
    // Drawn once, ahead of the window. The preview can ask for its pages several times, on a
    // changed page setup or for the printing itself, and each time must get the same questions.
    const TestPaper paper = TestPaper::draw(m_bank, choice());
    if (paper.questions.isEmpty()) {
        m_outcome->setText(tr("The chosen categories hold no question with answers."));
        return;
    }
    // Declared before the preview, which keeps a pointer to it, so that it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(TestLayout::pageLayout());
    printer.setDocName(paper.choice.title);
    QPrintPreviewDialog pages(&printer, this);
    pages.setWindowTitle(tr("Print a Test"));
    const QList<TestLayout::Part> parts =
        withKey() ? QList<TestLayout::Part>{TestLayout::Part::Test, TestLayout::Part::Key}
                  : QList<TestLayout::Part>{TestLayout::Part::Test};
    // Paper and parts are captured by reference. Both are locals of this function, as the preview
    // is, so no paint request can come after they are gone.
    connect(&pages, &QPrintPreviewDialog::paintRequested, this,
            [&paper, &parts](QPrinter *target) { TestLayout::paint(paper, *target, parts); });
    Dialogs::exec(&pages);
}

void PrintTestDialog::saveAsPdf()
{
    // One draw serves both files, so the key belongs to exactly the test that was written.
    const TestPaper paper = TestPaper::draw(m_bank, choice());
    if (paper.questions.isEmpty()) {
        m_outcome->setText(tr("The chosen categories hold no question with answers."));
        return;
    }
    const QString file = Dialogs::saveFileName(this, tr("Save the Test as PDF"), QStringLiteral("test.pdf"),
                                               tr("PDF files (*.pdf)"));
    if (file.isEmpty())
        return;
    int pages = 0;
    // An empty string means the file was written; the number of its pages comes back through the
    // pointer.
    if (const QString failure = TestLayout::writePdf(paper, TestLayout::Part::Test, file, &pages);
        !failure.isEmpty()) {
        m_outcome->setText(failure);
        return;
    }
    QString written = tr("The test: %1 question(s) on %2 page(s) in %3.")
                          .arg(paper.questions.size())
                          .arg(pages)
                          .arg(QDir::toNativeSeparators(file));
    if (withKey()) {
        const QFileInfo test(file);
        // The name proposed for the key follows the test's and keeps inner dots: "unit.1.pdf"
        // leads to "unit.1-key.pdf" in the same folder.
        const QString keyFile = Dialogs::saveFileName(
            this, tr("Save the Answer Key as PDF"),
            test.dir().filePath(test.completeBaseName() + tr("-key.pdf")), tr("PDF files (*.pdf)"));
        // Cancelling here gives up only the key; the test is already written and is still
        // reported.
        if (!keyFile.isEmpty()) {
            // Reusing pages is harmless, as the sentence about the test already holds its count. A
            // failure is added to that sentence rather than replacing it.
            if (const QString failure = TestLayout::writePdf(paper, TestLayout::Part::Key, keyFile, &pages);
                !failure.isEmpty())
                written += QLatin1Char(' ') + failure;
            else
                written +=
                    QLatin1Char(' ') +
                    tr("The answer key: %1 page(s) in %2.").arg(pages).arg(QDir::toNativeSeparators(keyFile));
        }
    }
    if (paper.choice.shuffled)
        written += QLatin1Char(' ') + tr("Seed %1 prints the same test again.").arg(paper.choice.seed);
    m_outcome->setText(written);
}
