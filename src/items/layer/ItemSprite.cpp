/*
 * Keeps the bitmap of one item in step with it. A change of look or placement goes through redraw,
 * which notes a pixel budget and asks for a polish, so that several changes before a frame cost
 * one drawing in updatePolish. It also starts the rest delay, after which the item is drawn with
 * the larger budget.
 */
#include "items/layer/ItemSprite.h"

#include <cmath>

namespace {

constexpr int restMs = 120;
/// A very large item is drawn coarser: always, to fit a texture, and more so while it follows a finger.
constexpr double mostPixelsAtRest = 6e6;
constexpr double mostPixelsInMotion = 1e6;
constexpr double longestSide = 4000;

} // namespace

ItemSprite::ItemSprite(const FreeItem& item, double density, QQuickItem* parent)
    : TextureItem(parent), m_item(item), m_density(density) {
    setOpacity(item.alpha());
    connect(&item, &FreeItem::alphaChanged, this, [this] { setOpacity(m_item.alpha()); });
    connect(&item, &FreeItem::placementChanged, this, &ItemSprite::followPlacement);
    connect(&item, &FreeItem::lookChanged, this, [this] {
        redraw(mostPixelsInMotion);
        redrawAtRest();
    });
    // m_item is a reference, so the sprite must not outlive the item.
    connect(&item, &QObject::destroyed, this, [this] { delete this; });
    redraw(mostPixelsAtRest);
}

void ItemSprite::setDensity(double density) {
    m_density = density;
    redrawAtRest();
}

void ItemSprite::followPlacement() {
    const ItemPlacement& placement = m_item.placement();
    // At the same scale and rotation the bitmap still fits, and moving it is enough.
    if (placement.scale == m_drawn.scale && placement.rotation == m_drawn.rotation)
        setPosition(placement.position + m_offset);
    else
        redraw(mostPixelsInMotion);
    redrawAtRest();
}

void ItemSprite::redraw(double mostPixels) {
    m_mostPixels = mostPixels;
    polish();
}

void ItemSprite::redrawAtRest() {
    m_rest.start(restMs, [this] { redraw(mostPixelsAtRest); });
}

void ItemSprite::updatePolish() {
    const QSizeF ink = m_item.inkBounds().size();
    // The lowest of three limits wins. Ink of 2000 by 1000 units in motion allows sqrt(1e6 / 2e6),
    // about 0.71, even where the screen's density is 2.
    const double density = std::min({m_density, std::sqrt(m_mostPixels / (ink.width() * ink.height())),
                                     longestSide / std::max(ink.width(), ink.height())});
    const ItemPixels pixels = m_item.rendered(QTransform::fromScale(density, density));
    m_drawn = m_item.placement();
    // The image's place and size are in pixels; dividing by the density brings them back to layer
    // units.
    setPosition(QPointF(pixels.at) / density);
    m_offset = position() - m_drawn.position;
    setSize(QSizeF(pixels.image.size()) / density);
    setBitmap(pixels.image.toQImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
