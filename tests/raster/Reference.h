#pragma once

#include "raster/Blend.h"
#include "raster/Blur.h"
#include "raster/Colour.h"
#include "raster/Convolution.h"

/// The raster rules in their plainest form: one pixel at a time, in doubles.
namespace reference {

Image filtered(const Image& source, const ColourFilter& filter);
Image convolved(const Image& source, const ConvolutionKernel& kernel);
Image blended(const Image& base, const Image& top, Blend mode, double alpha);
Image boxBlur(const Image& source, const Blur& blur);
Image stretched(const Image& source, QSize size);

} // namespace reference
