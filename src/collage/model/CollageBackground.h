#pragma once

#include "catalogues/Patterns.h"
#include "raster/Layer.h"

#include <optional>

/// What shows between a collage's photos: nothing, a pattern or a colour, in that order of precedence.
struct CollageBackground {
    /// A tile has its own size on a canvas whose longer side is this.
    static constexpr double PATTERN_SCALE_SIZE = 512;

    /// The whole background of a canvas. Tiles start at its top-left corner.
    Layer drawGraphic(QSize canvas) const;

    bool transparent = false;
    std::optional<PatternPreset> backgroundImage = {};
    QRgb backgroundColor = 0xFFFFFF;
};
