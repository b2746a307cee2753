#pragma once

#include "raster/Layer.h"

#include <array>

/// The weights of a pixel's 3 x 3 neighbourhood, row by row.
using ConvolutionKernel = std::array<double, 9>;

/// Alpha is kept and edge pixels repeat.
Layer convolved(const Image& source, const ConvolutionKernel& kernel);
