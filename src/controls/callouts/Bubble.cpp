/*
 * Paints a bubble as a single path, filled and stroked. A change of any property goes through
 * `redraw`, after which the base class calls `draw`, which works in item units and takes its shape
 * from `outline`. The arrow's depth comes out of the item's own height, so the body shrinks on
 * that side.
 */
#include "controls/callouts/Bubble.h"

#include <QPainter>
#include <QPainterPath>

Bubble::Bubble(QQuickItem* parent) : DrawnItem(parent) {
    for (const auto changed :
         {&Bubble::lookChanged, &Bubble::arrowChanged, &Bubble::borderWidthChanged, &Bubble::radiusChanged})
        connect(this, changed, this, &Bubble::redraw);
}

QImage Bubble::draw(QSize pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, m_topColor.isValid() ? m_topColor : m_color);
    fill.setColorAt(0.35, m_color);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / width(), pixels.height() / height());
    painter.setBrush(fill);
    painter.setPen(m_borderWidth > 0 ? QPen(m_borderColor, m_borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                     : QPen(Qt::NoPen));
    painter.drawPath(outline());
    return image;
}

QPainterPath Bubble::outline() const {
    // A stroke lies half on each side of its path: a border of 2 moves the path in by 1, so that
    // the stroke ends at the item's edge.
    const double inset = m_borderWidth / 2;
    const QRectF whole = boundingRect().adjusted(inset, inset, -inset, -inset);
    const double depth = m_arrowSize.height();
    const QRectF body = whole.adjusted(0, m_arrow == Up ? depth : 0, 0, m_arrow == Down ? -depth : 0);
    QPainterPath path;
    path.addRoundedRect(body, m_radius, m_radius);
    if (m_arrow == NoArrow)
        return path;

    const double half = m_arrowSize.width() / 2;
    // With the body's left edge at 0, a radius of 10 and a half base of 8, an `m_arrowX` of 5
    // becomes 18. In a body too narrow for both limits the left one wins.
    const double x = std::max(body.left() + m_radius + half, std::min(m_arrowX, body.right() - m_radius - half));
    // The base lies a little inside the body, so that the two become one shape.
    const double base = m_arrow == Up ? body.top() + 0.5 : body.bottom() - 0.5;
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF({{x - half, base}, {x, m_arrow == Up ? whole.top() : whole.bottom()}, {x + half, base}}));
    arrow.closeSubpath();
    return path.united(arrow);
}
