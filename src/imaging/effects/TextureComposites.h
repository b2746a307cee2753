#pragma once

#include "raster/Blend.h"

// The photo toned and then blended with a texture picture.

/// The photo as seen in the finder of one of ten cameras, presets 1 to 10.
Image ViewFinder(const Image& photo, int preset, const Laying& texture, bool isThumb);
/// Preset 1 is a warm glow, preset 2 light leaks.
Image Summer(const Image& photo, int preset, const Laying& texture, bool isThumb);
/// Presets 1 and 4.
Image Hipster(const Image& photo, int preset, bool isThumb);
Image BWCreamy(const Image& photo, bool isThumb);
Image BWCooler(const Image& photo, bool isThumb);
/// The photo's blue channel printed on blue paper.
Image Cyanotype(const Image& photo, bool isThumb);
