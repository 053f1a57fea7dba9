#include "quiz/screens/cancelwindow.h"

#include <QShortcut>

CancelWindow::CancelWindow(const QString &message, QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui.cancelMessage->setText(message);
    // The answer is signalled before the window closes.
    connect(ui.pbYes, &QPushButton::clicked, this, &CancelWindow::clickedYes);
    connect(ui.pbYes, &QPushButton::clicked, this, &CancelWindow::close);
    connect(ui.pbNo, &QPushButton::clicked, this, &CancelWindow::clickedNo);
    connect(ui.pbNo, &QPushButton::clicked, this, &CancelWindow::close);
    // Escape means "No".
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, ui.pbNo, &QPushButton::click);
}
