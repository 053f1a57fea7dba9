#pragma once

#include <QString>
#include <QStringList>

// A table of the question database and the columns the editor's statements name.
struct TableDescriptor
{
    QString name;
    QStringList columns;
};

enum class BankTable
{
    Lang,
    CategoryText,
    QuestionText,
    AnswerText,
    Category,
    Question,
    Answer,
    QuestionAnswer
};

const TableDescriptor &tableDescriptor(BankTable table);
