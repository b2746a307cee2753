#pragma once

#include "raster/Image.h"

/// A pencil sketch. Its lines have a width in pixels of the display copy, of which `scale` of the photo's make one.
Image SketckFilter(const Image& photo, double scale = 1);
/// A blue stencil on a textured ground.
Image Stenciler(const Image& photo, bool isThumb);
/// A brown engraving on paper, whose textures are tiled at `scale` times their size.
Image LineArtopia(const Image& photo, bool isThumb, double scale = 1);
