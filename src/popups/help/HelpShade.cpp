/*
 * Fills an image with a dark, mostly opaque sheet and cuts a rounded hole in it for each given
 * rectangle.
 */
#include "popups/help/HelpShade.h"

#include <QPainter>

HelpShade::HelpShade(QQuickItem* parent) : DrawnItem(parent) {
    connect(this, &HelpShade::holesChanged, this, &HelpShade::redraw);
}

QImage HelpShade::draw(QSize pixels) const {
    QImage shade(pixels, QImage::Format_ARGB32_Premultiplied);
    shade.fill(QColor(12, 16, 24, 218));
    QPainter painter(&shade);
    painter.setRenderHint(QPainter::Antialiasing);
    // The holes are in the item's units: a 100-wide item drawn on 200 pixels gets a scale of 2.
    painter.scale(pixels.width() / width(), pixels.height() / height());
    // This mode takes the brush's alpha away from the sheet, so opaque black clears it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QVariant& hole : m_holes)
        painter.drawRoundedRect(hole.toRectF(), m_radius, m_radius);
    painter.end();
    return shade;
}
