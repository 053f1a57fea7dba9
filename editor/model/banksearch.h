// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankedits.h"
#include "editor/model/changestate.h"
#include "editor/model/userdatabase.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// Finds a piece of text in every text of a bank: the names of categories, questions, answers and
// explanations in every language. Case does not count, accents do ("Ä" finds "ä", not "a"). Built once
// for a bank as it stands: one block of case-folded UTF-8 that a search runs through at memory speed.
class BankSearch
{
public:
    struct Hit
    {
        CurrentEditType level;
        int category = -1;
        int question = -1;
        int answer = -1;
        bool explanation = false;
        qint64 langId = -1;
    };
    struct Result
    {
        QList<Hit> hits; // the first ones, in bank order
        int total = 0;   // texts that hold the piece
        // Every text that holds the piece, for a search of a longer piece that holds this one.
        QVector<int> texts;
        QByteArray piece; // folded
    };

    explicit BankSearch(const UserDataBase &bank);

    // Takes in the texts and explanations one element has now, where nothing else of the bank changed:
    // an edit costs moving the block once, not building it anew.
    void replaceTexts(const UserDataBase &bank, const ElementPath &path);

    // At most limit hits; an empty piece finds nothing. A piece that holds the piece of an earlier result
    // can only be in that result's texts: typing on looks only there.
    Result find(const QString &piece, int limit, const Result *earlier = nullptr) const;

private:
    BankSearch() = default;

    struct Entry
    {
        qint32 end; // in folded, where the text ends
        qint32 category;
        qint32 question;
        qint32 answer;
        qint64 langId;
        qint8 level;
        bool explanation;
    };
    void add(const LanguageTexts &texts, CurrentEditType level, int c, int q, int a, bool explanation);
    // The entries of the element at path, in bank order: its texts, then an answer's explanations.
    void addElement(const UserDataBase &bank, const ElementPath &path);
    // At least this many bytes of folded free after what is used.
    void makeRoom(int bytes);
    Hit hitAt(int entry) const;

    QByteArray folded; // every text folded, each followed by a zero byte so no match spans two
    int used = 0;      // of folded, while it is built
    QVector<Entry> entries;
};

// The text a hit was found in, whole.
QString textOf(const UserDataBase &bank, const BankSearch::Hit &hit);

// The part of a text around the first place it holds a piece, as the search compares (case folded),
// cut to about `room` characters with "…" where text was left out; where in it the piece stands.
struct Excerpt
{
    QString text;
    int start = -1; // of the piece in text; -1 where the text does not hold it
    int length = 0;
};
Excerpt excerptOf(const QString &text, const QString &piece, int room = 80);
// A hit's place for the eye: "Category > Question > Answer", in the language given where the bank has it.
QString placeOf(const UserDataBase &bank, const BankSearch::Hit &hit, qint64 langId);
