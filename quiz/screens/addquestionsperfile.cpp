// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/addquestionsperfile.h"

#include "common/widgets/dialogs.h"
#include "quiz/screens/controller.h"

#include <QDebug>

// Starts with only the explanation and the choice of files on view; the count, the texts, the
// problem and the import button appear as a reading calls for them.
AddQuestionsPerFile::AddQuestionsPerFile(Controller *controller, QWidget *parent)
    : QWidget(parent), controller(controller)
{
    ui.setupUi(this);
    for (QWidget *widget :
         QList<QWidget *>{ui.tlFileIncorrect, ui.tlFileProblem, ui.tlFileTexts, ui.tlNumberOfQuestionsText,
                          ui.tlNumberOfQuestions, ui.pbAddValues}) {
        widget->hide();
    }
    ui.pbOpenFile->setFocus();
    connect(ui.pbMenu, &QPushButton::clicked, controller, &Controller::showManageQuestionsMenu);
    connect(ui.pbOpenFile, &QPushButton::clicked, this, &AddQuestionsPerFile::openFileDialog);
    connect(ui.pbAddValues, &QPushButton::clicked, this, &AddQuestionsPerFile::addSplitLinesToDatabase);
}

void AddQuestionsPerFile::openFileDialog()
{
    fileNames =
        Dialogs::openFileNames(this, tr("Open file..."), QString(), QStringLiteral("CSV-file (*.csv)"));
    // Emptied before reading and filled only from an accepted result, so that neither an earlier
    // choice nor a rejected file leaves questions to be imported.
    questions.clear();
    const QuizCsvReader::Result result = readCSVFiles();
    if (result.accepted()) {
        questions = result.questions;
        showFileTexts();
        return;
    }
    qDebug() << "CSV-Datei ist fehlerhaft!";
    showProblem(result.describe());
    ui.tlFileTexts->hide();
    ui.pbAddValues->hide();
}

// Shows the count for a rejected result too if it holds questions: with 12 read before the
// rejection, 12 is shown, though the caller keeps none of them.
QuizCsvReader::Result AddQuestionsPerFile::readCSVFiles()
{
    const QuizCsvReader::Result result = QuizCsvReader::read(fileNames);
    if (result.accepted() || result.questions.size() > 0) {
        ui.tlNumberOfQuestions->setText(QString::number(result.questions.size()));
        ui.tlNumberOfQuestions->show();
        ui.tlNumberOfQuestionsText->show();
    }
    return result;
}

void AddQuestionsPerFile::showProblem(const QString &problem)
{
    ui.tlFileIncorrect->show();
    ui.tlFileProblem->setText(problem);
    ui.tlFileProblem->show();
}

void AddQuestionsPerFile::showFileTexts()
{
    QString texts;
    for (const QuizCsvQuestion &question : qAsConst(questions))
        texts += question.text();
    ui.tlFileTexts->setText(texts);
    ui.tlFileTexts->show();
    // The button for opening files goes too, so the questions on view are the ones the import
    // button stores; other files are chosen on a fresh screen.
    for (QWidget *widget : QList<QWidget *>{ui.tlExplanation, ui.tlCSVTemplateImage, ui.tlFileIncorrect,
                                            ui.tlFileProblem, ui.pbOpenFile}) {
        widget->hide();
    }
    ui.pbAddValues->show();
}

void AddQuestionsPerFile::addSplitLinesToDatabase()
{
    // Disabled for the whole import, so that a second press cannot store the same questions twice.
    // Only a failure enables it again, and the questions are still held for another try.
    ui.pbAddValues->setEnabled(false);
    const QString failure = controller->importQuestions(questions);
    if (!failure.isEmpty()) {
        // Uses the problem line alone, without the caption for an incorrect file, as the files
        // were accepted and it was the storing that failed.
        ui.tlFileProblem->setText(
            tr("The questions could not be stored; nothing was changed. %1").arg(failure));
        ui.tlFileProblem->show();
        ui.pbAddValues->setEnabled(true);
        return;
    }
    Dialogs::information(this, tr("Import questions"), tr("Questions imported: %1").arg(questions.size()));
    // Replaces this screen with a new one in its starting state, ready for the next files.
    controller->showAddQuestionsPerFile();
}
