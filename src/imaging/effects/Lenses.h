#pragma once

#include "raster/Image.h"

#include <optional>

/// Where a tilt-shift picture is sharp, and how much the rest is blurred.
struct TiltShiftParams {
    /// Narrows the sharp zone: up to 101 for the band, and 230 for the ellipse.
    double size = 0;
    /// The number of blur passes.
    double blur_amount = 4;
    /// In degrees; at 90 the band lies level.
    double angle = 0;
    /// How far the zone moves, in per cent of the room that it has.
    double slide_vertical = 0;
    double slide_horizontal = 0;
    /// The blur around the ellipse in pixels, in place of one that follows the photo's width.
    std::optional<double> blur_amountXY;
};

/// Sharp inside a band (preset 1) or an ellipse (preset 2), and blurred outside it. `scale` is how many of the photo's
/// pixels stand for one of the display copy's, which the blur in pixels is given in.
Image TiltShift(const Image& photo, const TiltShiftParams& params, int preset, double scale = 1);

/// Grainy and squeezed between black bars; an eighteenth lower than the photo. Its grain has a size of one pixel at
/// any scale.
Image Cinematik(const Image& photo, double scale = 1);
