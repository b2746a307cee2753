#pragma once

#include "raster/Image.h"

/// A stamp of the photo's size: paper with perforated edges, and the photo smaller in its middle. The paper, the
/// holes and the photo's shadow are sized for the display copy, of `shown` pixels (none: the photo's own), which
/// `scale` of the photo's pixels make one of, and the photo is shown where the preview shows it at that scale.
Image postage(const Image& photo, QSize shown = {}, double scale = 1);
/// How many times smaller than the stamp `postage` draws the photo.
constexpr double postageReduction = 1.3;
