#include "quiz/widgets/redmark.h"

#include <QApplication>
#include <QWidget>

void setRedMark(QWidget *widget, bool marked)
{
    QPalette palette = QApplication::palette(widget);
    if (marked)
        palette.setColor(QPalette::WindowText, Qt::red);
    widget->setPalette(palette);
}
