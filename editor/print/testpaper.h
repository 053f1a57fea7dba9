// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

struct UserDataBase;

// What a teacher chooses for a test on paper.
struct TestChoice
{
    QList<qint64> categoryIds; // empty: every category
    int count = 0;             // how many questions; 0 or more than there are: all of them
    qint64 langId = 0;
    bool shuffled = false; // questions and their answers in an order the seed decides
    quint32 seed = 0;
    QString title;    // empty: the language's word for a test
    QString dateLine; // printed after "Date:"; empty leaves a line to write on
};

struct PaperAnswer
{
    QString text;
    bool right = false;
    QString explanation; // of a right answer
};

struct PaperQuestion
{
    QString text;
    QList<PaperAnswer> answers; // lettered a, b, c ... in this order
};

// The test drawn from a bank: the questions of the chosen categories in bank order, or shuffled with
// the seed (the same seed, the same test), the first count of them. Elements marked for deletion and
// questions without answers are left out.
struct TestPaper
{
    TestChoice choice;
    QString countryCode; // of the language, for the test's own words
    QList<PaperQuestion> questions;
    int withoutAnswers = 0; // questions left out for having no answers

    static TestPaper draw(const UserDataBase &bank, const TestChoice &choice);
    // How many questions of those categories (empty: all) a test can ask.
    static int available(const UserDataBase &bank, const QList<qint64> &categoryIds);
    // The letter of an answer: a, b, ... z, then aa, ab ...
    static QString letter(int index);
};
