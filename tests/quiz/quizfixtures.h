// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/screens/controller.h"
#include "tests/quiz/questionbank.h"
#include "tests/support/scratchdirectory.h"
#include "tests/support/sqlqueries.h"

#include <QCoreApplication>
#include <QSettings>

#include <optional>

// A new working directory holding a freshly provisioned quiz database, which the test's own default
// connection reads, and the quiz's settings file.
class ProvisionedDirectory : public ScratchDirectory
{
public:
    ProvisionedDirectory()
    {
        // The quiz's settings file (the learner, the password) is the test's own, never the user's.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path());
        provisionDatabaseFile();
        // Opened once the file is there: a connection would create an empty one.
        fileConnection.emplace(QuizBankAddress::fileName);
    }

private:
    std::optional<SqlQueries::DefaultConnection> fileConnection;
};

// The database of a fresh working directory, open through the quiz's access layer.
struct QuizDatabaseFixture
{
    ProvisionedDirectory directory;
    DatabaseLumoraApp database;
};

// The quiz's main window on a fresh working directory.
struct QuizWindowFixture
{
    QuizWindowFixture() { controller.show(); }

    ProvisionedDirectory directory;
    // Screens replaced last go once the window is gone, before the directory.
    struct DeleteReplacedScreens
    {
        ~DeleteReplacedScreens() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    } deleteReplacedScreens;
    Controller controller;
};

// The quiz's window on a bank of one category, "History", of four questions (QuestionBank's simple
// ones), all four chosen for a quiz, with no time limit that a test would meet.
struct HistoryQuizFixture
{
    HistoryQuizFixture()
        : categoryId(QuestionBank::addCategory(window.controller, QStringLiteral("History"))),
          questions(QuestionBank::addSimpleQuestions(window.controller, categoryId, 4))
    {
        window.controller.saveQuizSettings(4, 10, {categoryId});
    }

    QuizWindowFixture window;
    const qint64 categoryId;
    const QList<qint64> questions;
};
