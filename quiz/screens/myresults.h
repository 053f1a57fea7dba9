// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Controller;

// The learner's own results: a row for each quiz taken (when, the categories, right of asked, the time),
// newest first, and the progress charts of the evaluation screen.
class MyResults : public QWidget
{
    Q_OBJECT
public:
    explicit MyResults(Controller *controller, QWidget *parent = nullptr);
};
