// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class DatabaseLumoraApp;

// Deletes the questions with their answers, texts, links and the results kept of them, all or none; a
// category goes with its last question. Returns SQLite's message when nothing was deleted, or an empty text.
QString deleteQuestions(DatabaseLumoraApp &database, const QList<qint64> &questionIds);
