// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/databaselumoraapp.h"
#include "quiz/widgets/checklistmodel.h"
#include "ui_deletequestion.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QTimer>
#include <QVector>
#include <QWidget>

class Controller;

// Lists every question by category with a check box, counts the checked ones and deletes them. A large
// bank is read a piece at a time, with its progress shown, so that the window never stands still.
class DeleteQuestion : public QWidget
{
    Q_OBJECT
public:
    DeleteQuestion(Controller *controller, QWidget *parent = nullptr);

public slots:
    void deleteSlot();

private:
    // Each step reads for this long, then lets the window paint and take input.
    static constexpr int millisecondsPerStep = 25;
    static constexpr int questionsPerRead = 500;

    // Reads at least once, then on until the time is up.
    void readMoreQuestions(int milliseconds);
    void showList();

    Ui::DeleteQuestion ui;
    Controller *controller;
    DatabaseLumoraApp::QuestionEntries questions;
    QList<QPair<qint64, QString>> categories;
    // The questions read so far by category; those of a category that no longer exists are not shown.
    QHash<qint64, QVector<CheckListModel::Row>> questionsByCategory;
    int readQuestions = 0;
    QTimer nextStep;
};
