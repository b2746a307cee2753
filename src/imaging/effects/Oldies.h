#pragma once

#include "raster/Image.h"

/// The photo as an aged print, in presets 1 to 8.
Image Oldies(const Image& photo, int preset, bool isThumb);
