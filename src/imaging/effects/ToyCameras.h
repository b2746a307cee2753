#pragma once

#include "raster/Image.h"

// Pinholes, plastic lenses and grime: greys and swapped channels, double exposures and dark edges.

/// Presets 1 and 2.
Image PINHOLE(const Image& photo, int preset, bool isThumb);
/// Preset 1 pulls the colours apart sideways; any other is a double exposure.
Image HolgaArt(const Image& photo, int preset, bool isThumb);
/// Presets 2 and 3.
Image Colorpinhole(const Image& photo, int preset, bool isThumb);
/// Presets 1 and 2.
Image Grungy(const Image& photo, int preset, bool isThumb);
