#pragma once

#include <QPointF>
#include <QRect>
#include <optional>
#include <vector>

/// A round soft brush, and the even spacing of its dabs along a stroke. All lengths are in the picture's pixels.
class Brush {
public:
    /// The dab's alpha goes linearly from its centre to its rim.
    struct Shape {
        double size = 40;
        double centreAlpha = 0.8;
        double rimAlpha = 0;

        bool operator==(const Shape&) const = default;
    };

    explicit Brush(const Shape& shape);

    const Shape& shape() const { return m_shape; }
    /// The square of a dab that is centred on a point.
    QRect squareAround(QPointF centre) const;

    /// At a pixel of the square: how much of it the disc covers, and the dab's alpha, both from 0 to 1.
    double coverage(QPoint pixel) const;
    double alpha(QPoint pixel) const;

    /// The squares of the dabs on the way from where the stroke stands to a point. The first point only starts it.
    std::vector<QRect> strokeTo(QPointF point);
    void endStroke() { m_currentPoint.reset(); }

private:
    double distanceFromCentre(QPoint pixel) const;
    QRect squareAt(QPointF corner) const;

    Shape m_shape;
    int m_radius;
    /// The corner of the square at which the running stroke last ended.
    std::optional<QPointF> m_currentPoint;
    int m_leftOverDistance = 0;
};
