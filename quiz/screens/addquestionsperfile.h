// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/quizcsvreader.h"
#include "ui_addquestionsperfile.h"

#include <QStringList>
#include <QWidget>

class Controller;

// Imports questions from quiz CSV files: choose, check and show the files, then store them.
class AddQuestionsPerFile : public QWidget
{
    Q_OBJECT
public:
    AddQuestionsPerFile(Controller *controller, QWidget *parent = nullptr);

public slots:
    void openFileDialog();
    void showFileTexts();
    void addSplitLinesToDatabase();

private:
    QuizCsvReader::Result readCSVFiles();
    void showProblem(const QString &problem);

    Ui::AddQuestionsPerFile ui;
    Controller *controller;
    QStringList fileNames;
    QList<QuizCsvQuestion> questions;
};
