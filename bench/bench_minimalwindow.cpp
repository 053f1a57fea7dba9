// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of both programs' start: a Qt Widgets program that shows one window with a label, its first
// paint reported as theirs is.
#include "common/widgets/firstpaintreport.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaintReport::installIfAsked();
    QLabel window(QStringLiteral("Hello"));
    window.show();
    return app.exec();
}
