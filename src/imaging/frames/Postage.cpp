#include "imaging/frames/Postage.h"

#include "imaging/frames/FrameParts.h"
#include "raster/Blend.h"
#include "raster/Fill.h"
#include "raster/Painting.h"
#include "raster/Resample.h"

#include <QPainter>
#include <cmath>

namespace {

int halfUp(int length) {
    return (length + 1) / 2;
}

/// The sizes of the holes in the two edges that end a side of the stamp.
struct Perforation {
    explicit Perforation(int side)
        : margin(halfUp(side - int(std::ceil(side / 1.08)))), radius(halfUp(margin)), pitch(margin + halfUp(radius)) {}

    int margin;
    int radius;
    int pitch;
};

/// A strip of repeated tiles, each with one disc.
Layer SpriteDrawCircle(QSize strip, QSize tile, QPointF centre, double radius) {
    const Image disc = painted(tile, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, radius, radius);
    });
    return tiled(disc, strip);
}

Layer perforated(Layer stamp) {
    const auto punch = [&](const Layer& holes, QPoint at) { stamp = blended(stamp, holes, {Blend::Erase, 1, at}); };
    if (const Perforation holes(stamp.height()); holes.margin > 0) {
        const QSize strip(stamp.width(), holes.margin);
        const QSize tile(holes.pitch, holes.margin);
        punch(SpriteDrawCircle(strip, tile, QPoint(holes.radius, 0), holes.radius), {});
        punch(SpriteDrawCircle(strip, tile, QPoint(holes.radius, holes.margin), holes.radius),
              {0, stamp.height() - holes.margin});
    }
    if (const Perforation holes(stamp.width()); holes.margin > 0) {
        const QSize strip(holes.margin, stamp.height());
        const QSize tile(holes.margin, holes.pitch);
        punch(SpriteDrawCircle(strip, tile, QPoint(0, holes.radius), holes.radius), {});
        punch(SpriteDrawCircle(strip, tile, QPoint(holes.margin, holes.radius), holes.radius),
              {stamp.width() - holes.margin, 0});
    }
    return stamp;
}

} // namespace

Image postage(const Image& photo) {
    const Layer picture = recessed(stretched(photo, photo.size() / 1.3), 10, 0.8);
    const QPoint corner(halfUp(photo.width() - picture.width()), halfUp(photo.height() - picture.height()));
    const Image stamp = perforated(blended(tiled(polaroidTex1(), photo.size()), picture, {.at = corner}));
    return flattened(recessed(stamp, photo.width() / 100.0, 0.5, 0xBBA05C));
}
