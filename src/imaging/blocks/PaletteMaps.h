#pragma once

#include "imaging/blocks/SplineInterpolator.h"
#include "raster/Colour.h"

/// Tone curves: a value goes through the master, then through its channel's. An empty curve changes nothing.
struct CurvePreset {
    Curve r;
    Curve g;
    Curve b;
    Curve master;
};

/// The tables of a set of tone curves.
PaletteMapImageOperation AdjustCurvesImageOperation(const CurvePreset& curves);

/// The tables that turn a pixel's red value into a colour of a gradient, through two or more evenly spread colours.
PaletteMapImageOperation GradientMapImageOperation(const std::vector<QRgb>& gradientArray);
