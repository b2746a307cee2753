/*
 * Accepts presses, the wheel and touches without acting on them, so that they go no further down.
 */
#include "core/InputShield.h"

InputShield::InputShield(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void InputShield::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void InputShield::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void InputShield::touchEvent(QTouchEvent* event) {
    event->accept();
}
