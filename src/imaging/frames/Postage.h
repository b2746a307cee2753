#pragma once

#include "raster/Image.h"

/// A stamp of the photo's size: paper with perforated edges, and the photo smaller in its middle.
Image postage(const Image& photo);
