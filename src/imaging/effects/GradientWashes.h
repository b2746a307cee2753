#pragma once

#include "raster/Blend.h"

// A colour gradient laid across the photo; the diagonal ones run from the lower left to the upper right.

Image GradFill(const Image& photo, QRgb first, QRgb last);
Image GradFill3(const Image& photo, QRgb first, QRgb middle, QRgb last, Blend mode);
/// The gradient is mixed with a paler copy of the photo, and the two are screened over it.
Image Chromatic(const Image& photo, QRgb first, QRgb middle, QRgb last);
/// Preset 1 is a faded silver print and 2 a teal duotone that darkens upwards; 3 and 4 are only faded.
Image Silver(const Image& photo, int preset);
