/*
 * Draws a sticker in three steps: its picture is painted through the flips, recoloured if the look
 * has a colour, then faded. setLook ignores an equal look and otherwise emits lookChanged, on
 * which a sprite draws the item again.
 */
#include "items/layer/GoodieItem.h"

#include "assets/AssetRegistry.h"
#include "imaging/blocks/ColorMatrix.h"
#include "raster/Painting.h"

#include <QPainter>

namespace {

ColourFilter solidColour(QRgb colour) {
    return colourTransform({}, {1.0 * qRed(colour), 1.0 * qGreen(colour), 1.0 * qBlue(colour)});
}

ColourFilter tint(QRgb colour) {
    return ColorMatrix().adjustTint(colour, 1);
}

} // namespace

GoodieItem::GoodieItem(GoodiePreset preset)
    : m_preset(std::move(preset)), m_picture(ShapesEmbed.at(m_preset.item)), m_size(m_picture.size()) {}

void GoodieItem::setLook(const GoodieLook& look) {
    if (look == m_look)
        return;
    m_look = look;
    emit lookChanged();
}

Image GoodieItem::draw(const QTransform& toPixels, QSize pixels) const {
    Layer picture = painted(pixels, [&](QPainter& painter) {
        // The left-hand matrix applies first, so the picture is flipped in its own units and only
        // then mapped to pixels.
        painter.setTransform(mirror() * toPixels);
        m_picture.paint(painter, box());
    });
    if (m_look.color)
        picture = filtered(picture, m_preset.isBlack ? solidColour(*m_look.color) : tint(*m_look.color));
    return faded(picture, m_look.opacity);
}

// The last call applies first: the middle goes to the origin, is scaled there and goes back. In a
// box 100 wide, a horizontal flip sends x = 10 to 90.
QTransform GoodieItem::mirror() const {
    const QPointF middle = box().center();
    return QTransform::fromTranslate(middle.x(), middle.y())
        .scale(m_look.flips & Qt::Horizontal ? -1 : 1, m_look.flips & Qt::Vertical ? -1 : 1)
        .translate(-middle.x(), -middle.y());
}
