/*
 * Turns pointer positions into placements of the active item. beginMove or beginTurn records how
 * the item lay at the press, and dragTo works from that record, not from the last step, so
 * rounding does not add up. release and cancel both end the drag through endDrag, which emits
 * moved if the placement has changed; released comes after it, and only from release.
 */
#include "items/layer/QuzTransformManager.h"

#include <QLineF>
#include <cmath>

QuzTransformManager::QuzTransformManager(double iconWidthFactor) : m_handleRadius(20 * iconWidthFactor) {}

void QuzTransformManager::activateSprite(FreeItem* item) {
    // A drag in progress ends with the item that it moves.
    endDrag();
    if (m_dispObj)
        m_dispObj->disconnect(this);
    // The old item had to stay until here, because endDrag compares its placement with the one at
    // the press.
    m_dispObj = item;
    m_isFaded = false;
    if (item)
        connect(item, &FreeItem::placementChanged, this, &QuzTransformManager::changed);
    emit changed();
}

void QuzTransformManager::onROut() {
    m_isFaded = true;
    emit changed();
}

QRectF QuzTransformManager::frame() const {
    return m_dispObj ? QRectF(m_dispObj->placement().position, m_dispObj->size() * m_dispObj->placement().scale)
                     : QRectF();
}

double QuzTransformManager::rotation() const {
    return m_dispObj ? m_dispObj->placement().rotation : 0;
}

QPointF QuzTransformManager::handle() const {
    return m_dispObj ? m_dispObj->placement().matrix().map(m_dispObj->box().bottomRight()) : QPointF();
}

bool QuzTransformManager::isOnHandle(QPointF point, double zoom) const {
    // The distance is compared in screen pixels, so the reach looks the same at every zoom. A
    // radius of 20 reaches 40 pixels, which is 20 units at zoom 2.
    return m_dispObj && QLineF(point, handle()).length() * zoom <= 2 * m_handleRadius;
}

void QuzTransformManager::beginMove(QPointF pointer) {
    begin(Mode::Move, pointer);
    emit boundingmousedown();
}

void QuzTransformManager::beginTurn() {
    // With the handle as origin instead of the finger, the corner comes to lie under the pointer
    // at the first dragTo, as far as the scale's limits allow.
    begin(Mode::TurnAndScale, handle());
}

void QuzTransformManager::begin(Mode mode, QPointF origin) {
    m_drag = Drag{mode, origin, m_dispObj->centre(), m_dispObj->placement()};
    m_isFaded = false;
    emit changed();
    emit pressed();
}

void QuzTransformManager::release() {
    if (const std::optional<Drag> drag = endDrag())
        emit released(drag->mode == Mode::TurnAndScale);
}

void QuzTransformManager::cancel() {
    endDrag();
}

std::optional<QuzTransformManager::Drag> QuzTransformManager::endDrag() {
    // The drag is cleared before moved is emitted, so a slot that calls back in finds none under
    // way.
    std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    if (drag && m_dispObj && m_dispObj->placement() != drag->placement)
        emit moved();
    return drag;
}

void QuzTransformManager::dragTo(QPointF pointer) {
    if (!m_drag)
        return;
    ItemPlacement placement = m_drag->placement;
    if (m_drag->mode == Mode::Move)
        placement.position += pointer - m_drag->origin;
    else
        placement = turnedTo(*m_drag, pointer);
    m_dispObj->setPlacement(placement);
}

// Compares the lines from the centre to the origin and to the pointer. If the second is 1.5 times
// as long and a quarter turn clockwise, rotation 300 and scale 2 become 390, which the remainder
// brings to 30, and 3.
ItemPlacement QuzTransformManager::turnedTo(const Drag& drag, QPointF pointer) const {
    const QLineF before(drag.centre, drag.origin);
    const QLineF now(drag.centre, pointer);
    ItemPlacement placement;
    // At the very centre the pointer has no bearing.
    placement.rotation = now.isNull() ? rotation() : std::remainder(drag.placement.rotation + now.angleTo(before), 360);
    placement.scale = std::max(minScale, drag.placement.scale * now.length() / before.length());
    // Rotation comes first, since the limit may depend on it: a text's bounds change as it turns.
    placement.scale = m_dispObj->allowedScale(placement);
    // Position comes last: the matrix tells where the centre falls at the new rotation and scale,
    // and the difference keeps it in place.
    placement.position = drag.centre - placement.matrix().map(m_dispObj->box().center());
    return placement;
}
