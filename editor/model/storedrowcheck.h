// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QStringList>

// What a bank's rows hold that its structure cannot place, and which the editor therefore neither shows
// nor exports: ids that are no whole numbers or stand twice, questions of a category that does not
// exist, links between a question and an answer of which one is missing. A bank made by the two
// programs holds none; one from elsewhere may. One line each.
namespace StoredRowCheck {

QStringList problems(const QSqlDatabase &db);

} // namespace StoredRowCheck
