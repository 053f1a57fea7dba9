// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/focusringstyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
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

// Qt shows the focus once Tab has moved it. A key pressed at all says the keyboard is in use: a
// shortcut or a mnemonic that moves the focus shows it too.
class KeyboardUse : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                window->update();
            }
        }
        return false;
    }
};

} // namespace

void FocusRingStyle::install()
{
    QApplication::setStyle(new FocusRingStyle(QApplication::style()->objectName()));
    static KeyboardUse *watch = nullptr;
    if (!watch) {
        watch = new KeyboardUse(qApp);
        qApp->installEventFilter(watch);
    }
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

void FocusRingStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractScrollArea *>(widget))
        widget->installEventFilter(this);
}

void FocusRingStyle::unpolish(QWidget *widget)
{
    if (qobject_cast<QAbstractScrollArea *>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool FocusRingStyle::eventFilter(QObject *watched, QEvent *event)
{
    auto *view = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn && view->parentWidget()) {
        if (!viewRing)
            viewRing = new QFocusFrame(view);
        viewRing->setWidget(view);
    } else if (event->type() == QEvent::FocusOut && viewRing && viewRing->widget() == view) {
        viewRing->setWidget(nullptr);
    }
    return QProxyStyle::eventFilter(watched, event);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == CE_FocusFrame) {
        const auto *frame = qobject_cast<const QFocusFrame *>(widget);
        if (frame && frame->widget() && frame->widget()->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            drawRing(option, painter, option->rect);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!hasFocus(option))
        return;
    // A framed view (a list, a text, a chart), a label that takes the focus and a tab have no focus
    // mark of their own, nor has a check box whose text is a label beside it.
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == CE_PushButtonBevel || element == CE_ShapedFrame || element == CE_TabBarTab ||
        ((element == CE_CheckBox || element == CE_RadioButton) && button && button->text.isEmpty()))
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
