/*
 * Keeps a bubble's placement current: a change of the request, of the layer's visibility or of the
 * owner's own position or size leads to `place`, which stores the result and announces it. On
 * completion the layer moves to the stage's top layer, and rectangles are then in its coordinates.
 */
#include "controls/callouts/FloatingLayer.h"

#include "controls/StageOf.h"

FloatingLayer::FloatingLayer(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &FloatingLayer::requestChanged, this, &FloatingLayer::place);
    connect(this, &QQuickItem::visibleChanged, this, &FloatingLayer::place);
}

void FloatingLayer::setOwner(QQuickItem* owner) {
    // Without this the old owner would go on moving the bubble and could still report itself lost.
    if (m_owner)
        m_owner->disconnect(this);
    m_owner = owner;
    if (owner) {
        for (const auto moved :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(owner, moved, this, &FloatingLayer::place);
        connect(owner, &QQuickItem::visibleChanged, this, &FloatingLayer::checkOwner);
        connect(owner, &QQuickItem::enabledChanged, this, &FloatingLayer::checkOwner);
        connect(owner, &QObject::destroyed, this, &FloatingLayer::ownerLost);
    }
    emit requestChanged();
}

void FloatingLayer::componentComplete() {
    QQuickItem::componentComplete();
    setParentItem(stageOf(*this).topLayer());
    setSize(parentItem()->size());
    place();
}

void FloatingLayer::place() {
    // While the layer is hidden the placement keeps its last value; `visibleChanged` brings it up
    // to date.
    if (!m_owner || !isVisible() || !isComponentComplete())
        return;
    m_placement = BubblePlacement::of({.owner = ownerRect(),
                                       .body = m_bodySize,
                                       .arrowDepth = m_arrowDepth,
                                       .screen = boundingRect().adjusted(m_margin, m_margin, -m_margin, -m_margin)});
    emit placementChanged();
}

QRectF FloatingLayer::ownerRect() const {
    // Without an owner the rectangle is null and contains no point.
    return m_owner ? mapRectFromItem(m_owner, QRectF({}, m_owner->size())) : QRectF();
}

void FloatingLayer::checkOwner() {
    if (!m_owner->isVisible() || !m_owner->isEnabled())
        emit ownerLost();
}
