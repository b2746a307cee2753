#pragma once

#include "raster/Layer.h"

/// The widest box that a recipe's blur has on the display copy.
inline constexpr double widestBlur = 255;

/// The total width and height of a blur's box: 1 or less changes nothing, above `widest` acts as `widest`. At most 15
/// passes.
struct Blur {
    double x = 0;
    double y = 0;
    int passes = 1;
    /// A full-size result widens it by the same scale as its other sizes.
    double widest = widestBlur;
};

/// Edge pixels repeat. The cost does not grow with the box.
Image boxBlur(const Layer& source, const Blur& blur);

/// What a blur finds beyond the border.
enum class Outside { EdgePixels, Nothing };

/// Blurs the alpha channel alone, for masks and shadows, at a third of the cost. The colours stay as they are.
Image blurAlpha(const Layer& source, const Blur& blur, Outside outside = Outside::EdgePixels);

/// How many pixels a blur spreads to each side.
QSize blurReach(const Blur& blur);
