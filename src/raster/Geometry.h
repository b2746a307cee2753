#pragma once

#include "raster/Layer.h"

/// Quarter turns clockwise, then the two mirrors.
struct Orientation {
    int quarterTurns = 0;
    bool flipVertical = false;
    bool flipHorizontal = false;
};

/// Exact: pixels only change places.
Image reoriented(const Image& source, const Orientation& orientation);

/// An area of the source, unscaled. An area that reaches past the source is transparent there.
Layer window(const Layer& source, const QRect& area);
