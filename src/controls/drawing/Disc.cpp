/*
 * Draws a circle in bitmap pixels, so the ring's width, given in item units, is scaled first. The
 * implicit height follows the width.
 */
#include "controls/drawing/Disc.h"

#include <QPainter>

Disc::Disc(QQuickItem* parent) : DrawnItem(parent) {
    connect(this, &Disc::lookChanged, this, &Disc::redraw);
    connect(this, &QQuickItem::widthChanged, this, [this] { setImplicitHeight(width()); });
}

QImage Disc::draw(QSize pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double ring = m_ringWidth * pixels.width() / width();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_color);
    painter.setPen(ring > 0 ? QPen(m_ringColor, ring) : QPen(Qt::NoPen));
    // The pen straddles its path: 100 pixels with a ring of 4 need an ellipse 96 wide.
    painter.drawEllipse(QRectF(image.rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    return image;
}
