// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/banktables.h"

// Describes the tables of a bank as data, from which callers build their SQL by joining names and
// columns. The list is built on the first call and shared by all later ones. bankTable uses the
// enum's value as an index into it, so the entries must stay in the order of BankTable. That order
// also lets a copy run from front to back, as tables that hold ids come before those that name
// them.
const QList<BankTableShape> &bankTables()
{
    // Each entry gives the name, columns, id column and sort order. The last field is left at its
    // default of true except for the three settings tables. Where no single column holds the ids,
    // the order names enough columns to sort by, as question_id and answer_id do for
    // question_answer.
    static const QList<BankTableShape> tables{
        {QStringLiteral("lang"),
         {QStringLiteral("lang_id"), QStringLiteral("country_code")},
         QStringLiteral("lang_id"),
         QStringLiteral("lang_id")},
        {QStringLiteral("category"),
         {QStringLiteral("category_id")},
         QStringLiteral("category_id"),
         QStringLiteral("category_id")},
        {QStringLiteral("question"),
         {QStringLiteral("question_id"), QStringLiteral("category_id")},
         QStringLiteral("question_id"),
         QStringLiteral("question_id")},
        {QStringLiteral("answer"),
         {QStringLiteral("answer_id")},
         QStringLiteral("answer_id"),
         QStringLiteral("answer_id")},
        {QStringLiteral("question_answer"),
         {QStringLiteral("question_id"), QStringLiteral("answer_id"), QStringLiteral("is_True")},
         QString(),
         QStringLiteral("question_id, answer_id")},
        {QStringLiteral("answer_lang"),
         {QStringLiteral("answer_id"), QStringLiteral("lang_id"), QStringLiteral("answer_text"),
          QStringLiteral("explanation_text")},
         QString(),
         QStringLiteral("answer_id, lang_id")},
        {QStringLiteral("question_lang"),
         {QStringLiteral("question_id"), QStringLiteral("lang_id"), QStringLiteral("question_text")},
         QString(),
         QStringLiteral("question_id, lang_id")},
        {QStringLiteral("category_lang"),
         {QStringLiteral("category_id"), QStringLiteral("lang_id"), QStringLiteral("category_text")},
         QString(),
         QStringLiteral("category_id, lang_id")},
        {QStringLiteral("settings"),
         {QStringLiteral("current_country_code"), QStringLiteral("current_lang_id")},
         QString(),
         QStringLiteral("current_country_code, current_lang_id"),
         false},
        {QStringLiteral("quiz_settings_current_category_id"),
         {QStringLiteral("current_category_id")},
         QString(),
         QStringLiteral("current_category_id"),
         false},
        {QStringLiteral("quiz_settings"),
         {QStringLiteral("question_number"), QStringLiteral("time_per_question")},
         QString(),
         QStringLiteral("question_number, time_per_question"),
         false},
    };
    return tables;
}

// BankTable::Question has the value 2 and so gives the third entry, "question". The reference
// points into the static list and can be kept.
const BankTableShape &bankTable(BankTable table)
{
    return bankTables().at(int(table));
}
