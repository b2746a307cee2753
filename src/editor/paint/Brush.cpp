/*
 * Works out where a round brush stamps along a stroke and how opaque each pixel of a stamp is.
 * strokeTo is called with successive points and returns the squares to stamp, evenly spaced across
 * calls; endStroke adds the last one and readies the brush for a new stroke.
 */
#include "editor/paint/Brush.h"

#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double spacingPerSize = 0.22;

} // namespace

Brush::Brush(const Shape& shape) : m_shape(shape), m_radius(std::max(1, roundHalfUp(shape.size / 2))) {}

QRect Brush::squareAround(QPointF centre) const {
    return squareAt(centre - QPointF(m_radius, m_radius));
}

double Brush::coverage(QPoint pixel) const {
    // Softens the edge over one pixel: with radius 10, a distance of 9.5 gives 1, 10 gives 0.5 and
    // 10.5 gives 0.
    return std::clamp(m_radius + 0.5 - distanceFromCentre(pixel), 0.0, 1.0);
}

double Brush::alpha(QPoint pixel) const {
    const double outwards = std::min(1.0, distanceFromCentre(pixel) / m_radius);
    return coverage(pixel) * std::lerp(std::min(1.0, m_shape.centreAlpha), m_shape.rimAlpha, outwards);
}

std::vector<QRect> Brush::strokeTo(QPointF point) {
    if (!m_currentPoint) {
        m_currentPoint = point;
        m_leftOverDistance = 0;
        m_lastSquare = squareAround(point);
        return {m_lastSquare};
    }
    const QPointF start = std::exchange(*m_currentPoint, point);
    const QPointF way = point - start;
    const double length = std::hypot(way.x(), way.y());
    const int spacing = std::max(1, roundHalfUp(m_shape.size * spacingPerSize));

    std::vector<QRect> squares;
    // With spacing 11 and 4 left over, a way of 20 is stamped at 7 and 18 and leaves 2. The
    // leftover stays below the spacing, so a way of length 0 never enters the loop and is not
    // divided by.
    double along = spacing - m_leftOverDistance;
    for (; along <= length; along += spacing)
        squares.push_back(squareAround(start + way * (along / length)));
    m_leftOverDistance = length - (along - spacing);
    if (!squares.empty())
        m_lastSquare = squares.back();
    return squares;
}

std::optional<QRect> Brush::endStroke() {
    std::optional<QRect> last;
    // Stamps the stroke's true end, which the spacing may have stopped short of, unless the last
    // stamp already covers that square.
    if (m_currentPoint && squareAround(*m_currentPoint) != m_lastSquare)
        last = squareAround(*m_currentPoint);
    m_currentPoint.reset();
    return last;
}

double Brush::distanceFromCentre(QPoint pixel) const {
    // Measures from the pixel's middle to the middle of the stamp, with the pixel counted from the
    // square's corner.
    const QPointF way = QPointF(pixel) + QPointF(0.5 - m_radius, 0.5 - m_radius);
    return std::sqrt(QPointF::dotProduct(way, way));
}

QRect Brush::squareAt(QPointF corner) const {
    return {roundHalfUp(corner.x()), roundHalfUp(corner.y()), 2 * m_radius, 2 * m_radius};
}
