/*
 * Puts off drawing until the item is polished: `redraw` only marks the bitmap stale, so several
 * changes before a polish cost one drawing.
 */
#include "controls/drawing/DrawnItem.h"

#include "controls/StageOf.h"

namespace {

/// Keeps unsmoothed sampling off the exact border between two pixels, where it would pick either.
constexpr double samplingBias = 1.0 / 64;

} // namespace

DrawnItem::DrawnItem(QQuickItem* parent) : TextureItem(parent) {
    setSmooth(false);
    // A change made while hidden leaves the bitmap stale; showing the item asks for the polish
    // that draws it.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void DrawnItem::redraw() {
    m_stale = true;
    polish();
}

void DrawnItem::componentComplete() {
    TextureItem::componentComplete();
    connect(&stageOf(*this), &Stage::pixelRatioChanged, this, &DrawnItem::redraw);
    redraw();
}

void DrawnItem::updatePolish() {
    if (!m_stale || !isVisible() || !isComponentComplete())
        return;
    m_stale = false;
    m_pixelRatio = stageOf(*this).pixelRatio();
    const QSize pixels = (size() * m_pixelRatio).toSize();
    // `draw` gets no empty size, so it may divide by the item's width and height.
    setBitmap(pixels.isEmpty() ? QImage() : draw(pixels));
}

void DrawnItem::geometryChange(const QRectF& now, const QRectF& before) {
    TextureItem::geometryChange(now, before);
    if (now.size() != before.size())
        redraw();
}

QRectF DrawnItem::targetRect() const {
    // Sized from the bitmap, not the item: 16 pixels at a ratio of 2 cover 8 units.
    QRectF target({}, QSizeF(bitmap().size()) / m_pixelRatio);
    target.moveCenter(boundingRect().center() + QPointF(samplingBias, samplingBias));
    return target;
}
