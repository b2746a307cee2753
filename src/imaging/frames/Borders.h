#pragma once

#include "raster/Image.h"

struct FrameEntry;

// The frames that show the whole photo.

/// The row's picture stretched over the photo; for `Mask`, the photo cut out by that picture.
Image loadFrames(const Image& photo, const FrameEntry& row, double alpha);
/// The photo a little smaller on white, with rounded corners.
Image roundedCorner(const Image& photo, double radius);
/// The photo a little smaller on white, over its shadow.
Image zvDropShadow(const Image& photo, double blur);
/// The photo fitted into a box that is `amount` pixels narrower and lower, on a colour.
Image basicBorder(const Image& photo, double amount, QRgb colour);
/// The photo fitted into the square of its shorter side, on a colour.
Image squareFit(const Image& photo, QRgb colour);
