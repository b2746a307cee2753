#pragma once

#include "imaging/blocks/DisplayFit.h"
#include "raster/Image.h"

#include <QSizeF>

/// Hard-edged graphic looks. Presets 1 to 3 are grids of four small copies, fitted into `box`; 4 to 8 are a
/// black-and-white rendering under a gradient. The photo is the working photo of `fit` or its display copy: sizes in
/// pixels are meant on the copy, and a grid on the copy lies where the photo's grid does. A thumbnail takes the default
/// fit.
Image PopArt(const Image& photo, int preset, QSizeF box, const DisplayFit& fit = {});
