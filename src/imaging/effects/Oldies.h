#pragma once

#include "raster/Image.h"

/// The photo as an aged print, in presets 1 to 8. `scale` is how many of the photo's pixels stand for one of the
/// display copy's: 1 for a preview or a thumbnail.
Image Oldies(const Image& photo, int preset, bool isThumb, double scale = 1);
