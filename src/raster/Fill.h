#pragma once

#include "raster/Layer.h"

#include <QPointF>
#include <cstdint>
#include <vector>

/// One opaque colour, 0xRRGGBB.
Layer solid(QSize size, QRgb colour);

/// A colour 0xRRGGBB and its alpha at a ratio of 0..255 along a gradient.
struct GradientStop {
    double ratio = 0;
    QRgb colour = 0;
    double alpha = 1;
};

/// Runs across the box, from left to right at an angle of 0 and from top to bottom at pi / 2.
/// The stops ascend; `shift` moves the box, in pixels.
Layer linearGradient(QSize size, const std::vector<GradientStop>& stops, double angle, QPointF shift = {});

/// Runs from the box's centre to the ellipse inscribed in it.
Layer radialGradient(QSize size, const std::vector<GradientStop>& stops, QPointF shift = {});

/// The tile repeated from the top-left corner, smoothly scaled by factors above 0 across and down.
Layer tiled(const Image& tile, QSize size, QSizeF scale);
inline Layer tiled(const Image& tile, QSize size, double scale = 1) {
    return tiled(tile, size, QSizeF(scale, scale));
}

/// Opaque greys drawn evenly from low..high, the same for the same seed.
Layer greyNoise(QSize size, std::uint32_t seed, int low, int high);
