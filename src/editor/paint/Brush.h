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

    /// The squares of the dabs on the way from where the stroke stands to a point, one spacing apart. The first point
    /// of a stroke has a dab of its own, so that the stroke begins under the finger.
    std::vector<QRect> strokeTo(QPointF point);
    /// The dab under the point where the stroke ended, unless the last one lies there already.
    std::optional<QRect> endStroke();

private:
    double distanceFromCentre(QPoint pixel) const;
    QRect squareAt(QPointF corner) const;

    Shape m_shape;
    int m_radius;
    /// Where the running stroke last went, and how far it has gone since its last dab.
    std::optional<QPointF> m_currentPoint;
    double m_leftOverDistance = 0;
    QRect m_lastSquare;
};
