#include "editor/paint/Brush.h"

#include "raster/Rounding.h"

#include <algorithm>

namespace {

constexpr double spacingPerSize = 0.22;

} // namespace

Brush::Brush(const Shape& shape) : m_shape(shape), m_radius(std::max(1, roundHalfUp(shape.size / 2))) {}

QRect Brush::squareAround(QPointF centre) const {
    return squareAt(centre - QPointF(m_radius, m_radius));
}

double Brush::coverage(QPoint pixel) const {
    return std::clamp(m_radius + 0.5 - distanceFromCentre(pixel), 0.0, 1.0);
}

double Brush::alpha(QPoint pixel) const {
    const double outwards = std::min(1.0, distanceFromCentre(pixel) / m_radius);
    return coverage(pixel) * std::lerp(std::min(1.0, m_shape.centreAlpha), m_shape.rimAlpha, outwards);
}

std::vector<QRect> Brush::strokeTo(QPointF point) {
    const QPointF end(std::trunc(point.x() - m_radius), std::trunc(point.y() - m_radius));
    const QPointF start = std::exchange(m_currentPoint, end).value_or(end);
    const QPointF way = end - start;
    const int length = roundHalfUp(std::hypot(way.x(), way.y()));
    const int spacing = std::max(1, roundHalfUp(m_shape.size * spacingPerSize));

    std::vector<QRect> squares;
    for (int along = spacing - m_leftOverDistance; along <= length; along += spacing)
        squares.push_back(squareAt(start + way * along / length));
    m_leftOverDistance = (m_leftOverDistance + length) % spacing;
    return squares;
}

double Brush::distanceFromCentre(QPoint pixel) const {
    const QPointF way = QPointF(pixel) + QPointF(0.5 - m_radius, 0.5 - m_radius);
    return std::sqrt(QPointF::dotProduct(way, way));
}

QRect Brush::squareAt(QPointF corner) const {
    return {roundHalfUp(corner.x()), roundHalfUp(corner.y()), 2 * m_radius, 2 * m_radius};
}
