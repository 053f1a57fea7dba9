// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/banksearch.h"

#include <QWidget>

#include <memory>

class JumpList;
class QLabel;
class QLineEdit;

// The search field with its results: every text of the bank holding what is typed, as it is typed, each
// with its place; choosing one shows the element in the three lists.
class FindPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FindPanel(QWidget *parent = nullptr);

    // The bank searched, or null; searching starts again on the bank as it is now.
    void setBank(const UserDataBase *bank, qint64 shownLangId);
    // The bank changed: the results go. The index takes in the fields of the one element given, else the
    // next search reads the bank anew.
    void bankEdited(const ElementPath &onlyFieldsOf);
    // The language the results name their places in.
    void setPlaceLanguage(qint64 shownLangId);
    void focusField();

    static constexpr int shownHits = 500;

signals:
    void jumpTo(int category, int question, int answer);

private:
    void search();

    QLineEdit *field;
    QLabel *count;
    JumpList *results;
    const UserDataBase *bank = nullptr;
    qint64 langId = -1;
    std::unique_ptr<BankSearch> index; // built at the first search after a change
    BankSearch::Result last;           // of the index as it is; typing on searches only its texts
};
