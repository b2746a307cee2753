#pragma once

#include "raster/Layer.h"

/// How a top pixel meets the one below. `Erase` and `Alpha` change only the alpha below, to a transparent result: the
/// first takes it away where the top is opaque, the second where the top is not.
enum class Blend { Normal, Multiply, Screen, Overlay, HardLight, Lighten, Darken, Add, Subtract, Erase, Alpha };

/// How a layer is laid on another; `at` is where its top-left corner goes.
struct Laying {
    Blend mode = Blend::Normal;
    double alpha = 1;
    QPoint at;
};

/// The base with the top laid on it. It has the base's size, and is the base wherever the top does not reach.
Layer blended(const Layer& base, const Layer& top, const Laying& how = {});

/// The same in place, at the cost of the overlap only.
void draw(Image& target, const Layer& top, const Laying& how = {});

/// The source with its alpha multiplied by the mask's.
Layer masked(const Layer& source, const Layer& mask);

/// The source on an opaque ground.
Layer flattened(const Layer& source, QRgb ground = 0xFFFFFF);
