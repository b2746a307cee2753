#pragma once

#include "raster/Image.h"

/// A pencil sketch. Its lines have a fixed width in pixels, so they are finer on a larger photo.
Image SketckFilter(const Image& photo);
/// A blue stencil on a textured ground.
Image Stenciler(const Image& photo, bool isThumb);
/// A brown engraving on paper.
Image LineArtopia(const Image& photo, bool isThumb);
