#pragma once

#include "raster/Image.h"

struct FrameEntry;

// The frames that show the whole photo.

/// The row's picture stretched over the photo; for `Mask`, the photo cut out by that picture.
Image loadFrames(const Image& photo, const FrameEntry& row, double alpha);
// Each lays out the photo on its display copy, of `shown` pixels (none: the photo's own), which `scale` of the photo's
// pixels make one of: in the middle, on the copy's whole pixels, and shown as the preview shows it at that scale.

/// The photo a little smaller on white, with rounded corners.
Image roundedCorner(const Image& photo, double radius, QSize shown = {}, double scale = 1);
/// The photo a little smaller on white, over its shadow.
Image zvDropShadow(const Image& photo, double blur, QSize shown = {}, double scale = 1);
/// The photo fitted into a box that is `amount` pixels narrower and lower, on a colour.
Image basicBorder(const Image& photo, double amount, QRgb colour, QSize shown = {}, double scale = 1);
/// The photo fitted into the square of its shorter side, on a colour. On a display copy, `whole` is the photo's size
/// in the copy's pixels (none: the copy's own): the square and the photo in it are laid out as on the photo, at the
/// fit's scale, and the square's side is the photo's shorter side at that scale, to the nearest pixel.
Image squareFit(const Image& photo, QRgb colour, QSizeF whole = {});

/// How many of the result's pixels each of these gives to one of the photo's.
constexpr double roundedScale = 0.9;
constexpr double dropShadowScale = 0.85;
double basicBorderScale(QSize photo, double amount);
double squareFitScale(QSize photo);
