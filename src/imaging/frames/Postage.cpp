#include "imaging/frames/Postage.h"

#include "imaging/frames/FrameParts.h"
#include "raster/Blend.h"
#include "raster/Fill.h"
#include "raster/Painting.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

int halfUp(int length) {
    return (length + 1) / 2;
}

/// The sizes of the holes in the two edges that end a side of the stamp, in pixels of the display copy.
struct Perforation {
    explicit Perforation(int side)
        : margin(halfUp(side - int(std::ceil(side / 1.08)))), radius(halfUp(margin)), pitch(margin + halfUp(radius)) {}

    int margin;
    int radius;
    int pitch;
};

/// Discs centred on an edge of the strip, every `pitch` pixels from `radius` on. They lie along its length, and on its
/// far edge (bottom or right) when `onFarEdge`, else on its near one.
Layer SpriteDrawCircle(QSize strip, bool vertical, bool onFarEdge, double pitch, double radius) {
    const int length = vertical ? strip.height() : strip.width();
    const double edge = !onFarEdge ? 0 : vertical ? strip.width() : strip.height();
    return painted(strip, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (int hole = 0; hole * pitch < length; ++hole) {
            const double along = radius + hole * pitch;
            painter.drawEllipse(vertical ? QPointF(edge, along) : QPointF(along, edge), radius, radius);
        }
    });
}

/// Half-round holes along the four edges. The holes are spaced as on the display copy, `scale` times larger.
Layer perforated(Layer stamp, double scale) {
    const auto punch = [&](const Layer& holes, QPoint at) { stamp = blended(stamp, holes, {Blend::Erase, 1, at}); };
    const QSize size = stamp.size();
    if (const Perforation holes(roundHalfUp(size.height() / scale)); holes.margin > 0) {
        const QSize strip(size.width(), std::min(size.height(), int(std::ceil(holes.margin * scale))));
        const auto row = [&](bool bottom) {
            return SpriteDrawCircle(strip, false, bottom, holes.pitch * scale, holes.radius * scale);
        };
        punch(row(false), {});
        punch(row(true), {0, size.height() - strip.height()});
    }
    if (const Perforation holes(roundHalfUp(size.width() / scale)); holes.margin > 0) {
        const QSize strip(std::min(size.width(), int(std::ceil(holes.margin * scale))), size.height());
        const auto column = [&](bool right) {
            return SpriteDrawCircle(strip, true, right, holes.pitch * scale, holes.radius * scale);
        };
        punch(column(false), {});
        punch(column(true), {size.width() - strip.width(), 0});
    }
    return stamp;
}

} // namespace

Image postage(const Image& photo, QSize shown, double scale) {
    // The photo on the display copy's whole pixels, as the preview puts it.
    shown = shown.isValid() ? shown : photo.size();
    const QSize reduced = shown / postageReduction;
    const QSizeF factor(double(reduced.width()) / shown.width(), double(reduced.height()) / shown.height());
    const QPoint inset(halfUp(shown.width() - reduced.width()), halfUp(shown.height() - reduced.height()));
    const Placed placed = shrunkAsShown(photo, factor, reduced, inset, scale);
    const Layer picture = recessed(placed.picture, 10 * scale, 0.8);
    const Layer paper = tiled(polaroidTex1(), photo.size(), scale);
    const Image stamp = perforated(blended(paper, picture, {.at = placed.at}), scale);
    return flattened(recessed(stamp, photo.width() / 100.0, 0.5, 0xBBA05C));
}
