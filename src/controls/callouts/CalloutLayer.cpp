/*
 * Switches a floating layer between open and closed. It is enabled only while open, so a closed
 * one takes no presses. Losing the owner and being covered both end in the same `close`.
 */
#include "controls/callouts/CalloutLayer.h"

#include "controls/StageOf.h"

CalloutLayer::CalloutLayer(QQuickItem* parent) : FloatingLayer(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setEnabled(false);
    connect(this, &FloatingLayer::ownerLost, this, &CalloutLayer::close);
}

void CalloutLayer::open() {
    // The flag changes before any signal goes out, so a handler that calls `open` again returns
    // here.
    if (std::exchange(m_open, true))
        return;
    setEnabled(true);
    emit isOpenChanged();
    emit opened();
    place();
}

void CalloutLayer::close() {
    if (!std::exchange(m_open, false))
        return;
    setEnabled(false);
    emit isOpenChanged();
    emit closed();
}

void CalloutLayer::componentComplete() {
    FloatingLayer::componentComplete();
    connect(&stageOf(*this), &Stage::covered, this, &CalloutLayer::close);
}

void CalloutLayer::mousePressEvent(QMouseEvent* event) {
    const bool onBubble = placement().box.contains(event->position());
    // A press on the owner stops here, or it would open the callout again.
    event->setAccepted(onBubble || ownerRect().contains(event->position()));
    if (!onBubble)
        close();
}

void CalloutLayer::wheelEvent(QWheelEvent* event) {
    // A wheel turn outside the bubble passes on and leaves the callout open.
    event->setAccepted(placement().box.contains(event->position()));
}
