#pragma once

#include "raster/Blur.h"

/// A shadow whose opacity is alpha * min(1, strength * the blurred shape).
struct Shadow {
    QRgb colour = 0;
    double alpha = 1;
    Blur blur;
    double strength = 1;
    QPoint offset;
};

/// The source shaded inside its edges by everything that it does not cover. Blurs with at most 3 passes.
Layer innerShadow(const Layer& source, const Shadow& shadow);

/// The source over its own shadow, at the source's size: make room first with `window` and `blurReach`.
Layer outerShadow(const Layer& source, const Shadow& shadow);
