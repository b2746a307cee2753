#pragma once

#include "raster/Image.h"

/// A stamp of the photo's size: paper with perforated edges, and the photo smaller in its middle. The paper, the
/// holes and the photo's shadow are sized for the display copy, which `scale` of the photo's pixels make one of.
Image postage(const Image& photo, double scale = 1);
/// How many times smaller than the stamp `postage` draws the photo.
constexpr double postageReduction = 1.3;
