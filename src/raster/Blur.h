#pragma once

#include "raster/Layer.h"

/// The total width and height of a blur's box: 1 or less changes nothing, above 255 acts as 255. At most 15 passes.
struct Blur {
    double x = 0;
    double y = 0;
    int passes = 1;
};

/// Edge pixels repeat. The cost does not grow with the box.
Image boxBlur(const Layer& source, const Blur& blur);

/// What a blur finds beyond the border.
enum class Outside { EdgePixels, Nothing };

/// Blurs the alpha channel alone, for masks and shadows, at a third of the cost. The colours stay as they are.
Image blurAlpha(const Layer& source, const Blur& blur, Outside outside = Outside::EdgePixels);

/// How many pixels a blur spreads to each side.
QSize blurReach(const Blur& blur);
