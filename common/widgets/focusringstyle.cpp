// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/focusringstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace {

// Draws a thick ring around the focused control when the focus came by keyboard, and leaves the
// rest of the drawing to the style underneath. The three overrides divide the work by how Qt draws
// a control: focus frames, push button bevels and complex controls each reach drawRing by their
// own way.
void drawRing(const QStyleOption *option, QPainter *painter, const QRect &around)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight).darker(120), 3);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The 3 wide pen is centred on its path, so the path moves in by half of that: a rectangle 100
    // wide gets a path 97 wide, and the stroke ends at the edge instead of being clipped.
    painter->drawRoundedRect(QRectF(around).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    painter->restore();
}

bool hasFocus(const QStyleOption *option)
{
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}

} // namespace

void FocusRingStyle::install()
{
    QApplication::setStyle(new FocusRingStyle(QApplication::style()->objectName()));
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // Buttons, check boxes, radio buttons and list lines mark their focus with this frame.
    if (element == PE_FrameFocusRect) {
        if (option->state & State_KeyboardFocusChange)
            drawRing(option, painter, option->rect);
        // The underlying style's own focus frame is left out here, also when no ring is drawn.
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    // Drawn first, so that the ring lies on top.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButtonBevel && hasFocus(option))
        drawRing(option, painter, option->rect);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_Slider || control == CC_ComboBox || control == CC_SpinBox ||
         control == CC_ToolButton) &&
        hasFocus(option))
        drawRing(option, painter, option->rect);
}
