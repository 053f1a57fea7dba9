// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

// A list of places in the bank, each row a category, question or answer by its position in the bank's
// lists; Return or a double click on a row asks to show that element in the three lists.
class JumpList : public QListWidget
{
    Q_OBJECT
public:
    explicit JumpList(QWidget *parent = nullptr);

    // Positions below the element's level are -1. The characters from markStart on, markLength of
    // them, stand out: the words a search found.
    void addPlace(const QString &text, int category, int question, int answer, int markStart = -1,
                  int markLength = 0);

signals:
    void jumpTo(int category, int question, int answer);
};
