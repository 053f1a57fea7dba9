/*
 * Keeps one fixed list of the bank's tables with their column names and hands out the entry that
 * belongs to a BankTable value.
 */
#include "editor/model/tabledescriptor.h"

#include <array>

const TableDescriptor &tableDescriptor(BankTable table)
{
    // Built once, on the first call, so the reference returned stays valid. The entries must stand
    // in the order of BankTable's values, since the value is the index.
    static const std::array<TableDescriptor, 8> registry = {{
        {QStringLiteral("lang"), {QStringLiteral("lang_id"), QStringLiteral("country_code")}},
        {QStringLiteral("category_lang"),
         {QStringLiteral("category_id"), QStringLiteral("lang_id"), QStringLiteral("category_text")}},
        {QStringLiteral("question_lang"),
         {QStringLiteral("question_id"), QStringLiteral("lang_id"), QStringLiteral("question_text")}},
        {QStringLiteral("answer_lang"),
         {QStringLiteral("answer_id"), QStringLiteral("lang_id"), QStringLiteral("answer_text")}},
        {QStringLiteral("category"), {QStringLiteral("category_id")}},
        {QStringLiteral("question"), {QStringLiteral("question_id")}},
        {QStringLiteral("answer"), {QStringLiteral("answer_id")}},
        {QStringLiteral("question_answer"),
         {QStringLiteral("question_id"), QStringLiteral("answer_id"), QStringLiteral("is_True")}},
    }};
    // at() throws for a value beyond the eight entries.
    return registry.at(static_cast<size_t>(table));
}
