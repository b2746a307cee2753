#pragma once

#include "raster/Layer.h"

// The colours of particular films, from tone curves, colour matrices and duotones.
// Here as in every family, a preset that has no recipe gives the null image.

/// Whether cross processing raises brightness and contrast after its curves.
enum class CrossStep { CurvesOnly, Brightened };

/// Variant 1 is yellow; any other is blue.
Layer CrossProcess(const Layer& photo, int variant, CrossStep step);
Image Retro(const Image& photo);
/// A firm contrast curve, then the exclusion of one colour.
Image Instant(const Image& photo, double red, double green, double blue);
/// Presets 1 and 2. `scale` is how many of the photo's pixels stand for one of the display copy's.
Image LOMOART(const Image& photo, int preset, double scale = 1);
/// Preset 1 mixes in a duotone of the two colours; preset 2 is a violet haze that ignores them.
Image Vintage(const Image& photo, int preset, QRgb light, QRgb dark);
