/*
 * Places an item in its layer, fades it and renders it. The stored placement is joined with the
 * caller's transform before drawing, so the item is drawn at its final size, not enlarged
 * afterwards.
 */
#include "items/layer/FreeItem.h"

#include <cmath>

QTransform ItemPlacement::matrix() const {
    // Qt applies the last call first: scale, turn, then move. With scale 2, no rotation and
    // position (10, 20), the point (5, 5) lands on (20, 30).
    return QTransform::fromTranslate(position.x(), position.y()).rotate(rotation).scale(scale, scale);
}

void FreeItem::setPlacement(const ItemPlacement& placement) {
    m_placement = placement;
    m_placement.scale = allowedScale(placement);
    emit placementChanged();
}

void FreeItem::fadeIn() {
    fade(0, 1);
}

void FreeItem::fadeOut() {
    m_isLeaving = true;
    fade(m_alpha, 0);
}

void FreeItem::fade(double from, double to) {
    const auto show = [this, from, to](double progress) {
        m_alpha = std::lerp(from, to, progress);
        emit alphaChanged();
    };
    // The starting value is set at once, or a new item would show at its full alpha of 1 before
    // the fade begins.
    show(0);
    m_fade.start(fadeMs, QEasingCurve::OutCubic, show);
}

ItemPixels FreeItem::rendered(const QTransform& toPixels, std::optional<QRect> wanted) const {
    const QTransform matrix = m_placement.matrix() * toPixels;
    const QMargins margins = QMargins() + spread(matrix) + 1;
    QRect area = matrix.mapRect(ink()).toAlignedRect() + margins;
    // Ink just outside the wanted part still spreads into it.
    if (wanted)
        area &= *wanted + margins;
    if (area.isEmpty())
        return {};
    // The drawing is shifted so that the area's corner falls on pixel (0, 0); the returned corner
    // makes up for it.
    return {draw(matrix * QTransform::fromTranslate(-area.x(), -area.y()), area.size()), area.topLeft()};
}
