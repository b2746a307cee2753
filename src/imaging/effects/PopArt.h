#pragma once

#include "raster/Image.h"

#include <QSizeF>

/// Hard-edged graphic looks. Presets 1 to 3 are grids of four small copies, fitted into `box`; 4 to 8 are a
/// black-and-white rendering under a gradient.
Image PopArt(const Image& photo, int preset, QSizeF box);
