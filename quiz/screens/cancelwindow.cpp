// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/screens/cancelwindow.h"

#include <QShortcut>

CancelWindow::CancelWindow(const QString &message, QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui.cancelMessage->setText(message);
    // Wide enough for the question on a line or two, not a word per line as the window's least width.
    const int textWidth = ui.cancelMessage->fontMetrics().horizontalAdvance(message);
    ui.cancelMessage->setMinimumWidth(qMin(textWidth + 2 * ui.cancelMessage->fontMetrics().averageCharWidth(),
                                           30 * ui.cancelMessage->fontMetrics().averageCharWidth()));
    // The answer is signalled before the window closes.
    connect(ui.pbYes, &QPushButton::clicked, this, &CancelWindow::clickedYes);
    connect(ui.pbYes, &QPushButton::clicked, this, &CancelWindow::close);
    connect(ui.pbNo, &QPushButton::clicked, this, &CancelWindow::clickedNo);
    connect(ui.pbNo, &QPushButton::clicked, this, &CancelWindow::close);
    // Escape means "No".
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, ui.pbNo, &QPushButton::click);
}
