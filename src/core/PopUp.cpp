/*
 * Shows a view inside a full-size shield placed in one of the stage's layers. The shield's
 * existence is the open state, so a second opening only restacks it.
 */
#include "core/PopUp.h"

#include "core/InputShield.h"

PopUp::PopUp(Stage& stage, QString view, Stage::Layer layer)
    : m_stage(stage), m_view(std::move(view)), m_layer(layer) {}

PopUp::~PopUp() {
    delete m_shield;
}

void PopUp::open() {
    QQuickItem* layer = m_stage.layer(m_layer);
    if (isOpen()) {
        if (QQuickItem* front = layer->childItems().constLast(); front != m_shield)
            m_shield->stackAfter(front);
        return;
    }
    auto* shield = new InputShield(layer);
    shield->setBackKey([this] { back(); });
    m_shield = shield;
    m_shield->setSize(layer->size());
    // The front pop-up holds the keyboard, so that nothing is typed into a field beneath it.
    m_shield->setFlag(QQuickItem::ItemIsFocusScope);
    m_shield->setFocus(true);
    if (m_layer != Stage::Layer::Question)
        emit m_stage.covered();
    m_stage.makeView(m_view, this, m_shield);
    emit opened();
}

void PopUp::stayInFront() {
    // Needs an open pop-up. Later shields keep z 0 and so stay below, whatever their stacking
    // order.
    m_shield->setZ(1);
}

void PopUp::close() {
    if (!isOpen())
        return;
    // Cleared and unparented before focus moves on, while deletion waits because a handler inside
    // the view may still be running.
    QQuickItem* shield = std::exchange(m_shield, nullptr);
    shield->setVisible(false);
    shield->setParentItem(nullptr);
    shield->deleteLater();
    m_stage.focusFrontPopUp();
    emit closed();
}
