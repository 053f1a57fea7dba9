#pragma once

class QWidget;

// Shows a caption in red to point at missing input, or gives it its normal colours back.
void setRedMark(QWidget *widget, bool marked);
