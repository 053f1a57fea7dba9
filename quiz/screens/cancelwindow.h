// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_cancelwindow.h"

#include <QWidget>

// A yes/no confirmation in a window of its own; it closes itself after either answer.
class CancelWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CancelWindow(const QString &message, QWidget *parent = nullptr);

signals:
    void clickedYes();
    void clickedNo();

private:
    Ui::CancelWindow ui;
};
