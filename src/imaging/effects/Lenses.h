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

/// Sharp inside a band (preset 1) or an ellipse (preset 2), and blurred outside it.
Image TiltShift(const Image& photo, const TiltShiftParams& params, int preset);

/// Grainy and squeezed between black bars; an eighteenth lower than the photo.
Image Cinematik(const Image& photo);
