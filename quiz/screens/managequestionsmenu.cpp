// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/managequestionsmenu.h"

#include "common/widgets/dialogs.h"
#include "quiz/screens/controller.h"
#include "quiz/widgets/taborder.h"

#include <QDir>

// Wires the buttons of the question management menu: five lead straight to slots of the
// controller, while the export is handled here. openExportFileDialog() asks for a file name,
// completes its ending and keeps it in exportFileName, which exportQuestionsToFile() then reads,
// so the name must be set before that call. The export ends in a failure, a plain success or a
// success that lists the questions left out.
ManageQuestionsMenu::ManageQuestionsMenu(Controller *controller, QWidget *parent)
    : QWidget(parent), controller(controller)
{
    ui.setupUi(this);
    chainTabOrder({ui.pbDatabaseEditor, ui.pbAddQuestion, ui.pbAddQuestionsPerFile, ui.pbExportQuestions,
                   ui.pbDeleteQuestion, ui.pbMenu});
    connect(ui.pbAddQuestion, &QPushButton::clicked, controller, &Controller::showAddQuestion);
    connect(ui.pbAddQuestionsPerFile, &QPushButton::clicked, controller,
            &Controller::showAddQuestionsPerFile);
    connect(ui.pbExportQuestions, &QPushButton::clicked, this, &ManageQuestionsMenu::openExportFileDialog);
    connect(ui.pbDeleteQuestion, &QPushButton::clicked, controller, &Controller::showDeleteQuestion);
    connect(ui.pbDatabaseEditor, &QPushButton::clicked, controller, &Controller::showDatabaseEditor);
    connect(ui.pbMenu, &QPushButton::clicked, controller, &Controller::showMenu);
}

void ManageQuestionsMenu::openExportFileDialog()
{
    exportFileName =
        Dialogs::saveFileName(this, tr("Export questions..."), QString(), QStringLiteral("CSV-file (*.csv)"));
    // An empty name means that the dialog was cancelled, so nothing is written.
    if (exportFileName.isEmpty())
        return;
    // Only the part after the last dot is compared: "bank.csv" stays, while "bank" becomes
    // "bank.csv" and "bank.txt" becomes "bank.txt.csv".
    if (exportFileName.split(QLatin1Char('.')).last() != QLatin1String("csv"))
        exportFileName += QStringLiteral(".csv");
    exportQuestionsToFile();
}

void ManageQuestionsMenu::exportQuestionsToFile()
{
    QStringList leftOut;
    const QString failure = controller->exportQuestions(exportFileName, &leftOut);
    if (!failure.isEmpty()) {
        Dialogs::warning(this, tr("Export questions..."), failure);
        return;
    }
    // The writer does not report how many it wrote, so the number is worked out: 120 questions in
    // the bank with 3 left out give 117.
    const QString exported = tr("Questions exported: %1 (%2)")
                                 .arg(controller->getAllQuestionIds().size() - leftOut.size())
                                 .arg(QDir::toNativeSeparators(exportFileName));
    if (leftOut.isEmpty()) {
        Dialogs::information(this, tr("Export questions..."), exported);
        return;
    }
    Dialogs::warning(this, tr("Export questions..."),
                     exported + QStringLiteral("\n\n") +
                         tr("Left out, as a question of the file has four answers: %1").arg(leftOut.size()) +
                         QStringLiteral("\n") + leftOut.join(QLatin1Char('\n')));
}
