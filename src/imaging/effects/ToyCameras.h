#pragma once

#include "raster/Image.h"

// Pinholes, plastic lenses and grime: greys and swapped channels, double exposures and dark edges. A scale is how
// many of the photo's pixels stand for one of the display copy's: 1 for a preview or a thumbnail.

/// Presets 1 and 2.
Image PINHOLE(const Image& photo, int preset, bool isThumb, double scale = 1);
/// Preset 1 pulls the colours apart sideways; any other is a double exposure.
Image HolgaArt(const Image& photo, int preset, bool isThumb, double scale = 1);
/// Presets 2 and 3.
Image Colorpinhole(const Image& photo, int preset, bool isThumb, double scale = 1);
/// Presets 1 and 2.
Image Grungy(const Image& photo, int preset, bool isThumb);
