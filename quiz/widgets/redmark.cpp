// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/redmark.h"

#include <QApplication>
#include <QWidget>

void setRedMark(QWidget *widget, bool marked)
{
    QPalette palette = QApplication::palette(widget);
    if (marked)
        palette.setColor(QPalette::WindowText, Qt::red);
    widget->setPalette(palette);
    // Red alone escapes a colour-blind eye and a screen reader.
    QFont font = widget->font();
    font.setUnderline(marked);
    widget->setFont(font);
    widget->setAccessibleDescription(marked ? QCoreApplication::translate("RedMark", "Missing input")
                                            : QString());
}
