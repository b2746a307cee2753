#pragma once

#include <QPointF>
#include <QSizeF>

/// Where a picture lies in the area that shows it: its top-left corner and its zoom.
struct Placement {
    QPointF position;
    double scale = 1;

    static Placement centred(QSizeF picture, QSizeF area, double scale);
    static Placement between(const Placement& from, const Placement& to, double progress);

    /// The zoom at which the picture just fills the area on one axis, which may enlarge it.
    static double fillScale(QSizeF picture, QSizeF area);
    static double minScale(QSizeF picture, QSizeF area);
    static double maxScale(QSizeF picture);

    /// One step of a pinch. A zoom that would pass `maxScale` is dropped, and the move stays.
    Placement pinched(QPointF offset, double factor, QPointF centre, QSizeF picture) const;
    /// Within the zoom bounds, centred on an axis where the picture is the smaller, and without a gap on the others.
    Placement bounded(QSizeF picture, QSizeF area) const;

    QPointF toPicture(QPointF inArea) const { return (inArea - position) / scale; }
};
