#pragma once

#include "raster/Image.h"

#include <QSizeF>

/// Hard-edged graphic looks. Presets 1 to 3 are grids of four small copies, fitted into `box`; 4 to 8 are a
/// black-and-white rendering under a gradient. `scale` is how many of the photo's pixels stand for one of the display
/// copy's: 1 for a preview or a thumbnail.
Image PopArt(const Image& photo, int preset, QSizeF box, double scale = 1);
