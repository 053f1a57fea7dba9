// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables of a bank, each before the tables whose rows name its ids.
enum class BankTable
{
    Lang,
    Category,
    Question,
    Answer,
    QuestionAnswer,
    AnswerText,
    QuestionText,
    CategoryText,
    Settings,
    ChosenCategories,
    QuizSettings
};

// A table of a bank as both programs share it: its columns (a text table's are the owner's id, the
// language id, the text), the one that holds its ids (empty for a table without), the columns that order
// its rows the same way on every engine, and whether it holds questions rather than the quiz's settings.
struct BankTableShape
{
    QString name;
    QStringList columns;
    QString idColumn;
    QString order;
    bool questions = true;
};

// Every table of a bank, in the order of BankTable.
const QList<BankTableShape> &bankTables();
const BankTableShape &bankTable(BankTable table);
