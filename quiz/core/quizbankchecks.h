// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QuizStatements;

// What keeps the quiz's bank from serving it, said when the quiz starts and before an import or export;
// each an empty text when all is well. The texts keep the translation context "DatabaseLumoraApp".
namespace QuizBankChecks {

// The bank's file's full path, or its server address, for messages.
QString shownPath();
// Why the file cannot serve as the question bank (not a database, tables missing, unreadable).
QString bankProblem(const QuizStatements &bank);
// Why nothing can be written to the file (read-only file or folder). Writes nothing.
QString writeProblem(QuizStatements &bank);
// Why the texts of the stored interface language cannot be shown.
QString languageProblem(const QuizStatements &bank, qint64 langId);
// What the file holds of somebody else's code (triggers, views), which is never run.
QString foreignCodeNote(const QuizStatements &bank);

} // namespace QuizBankChecks
