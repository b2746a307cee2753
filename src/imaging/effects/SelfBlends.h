#pragma once

#include "raster/Image.h"

// The photo blended with blurred, inverted, grey or sharpened copies of itself.

/// A bright copy of the photo multiplied with its own blur: sharp, with a glow.
Image Orton(const Image& photo);
Image GlowingBW(const Image& photo);
/// Shadows and highlights flattened by the negative, with boosted detail over them.
Image ImitateHDR(const Image& photo);
Image GrittyHDR(const Image& photo);
Image HighContrastBW(const Image& photo);
/// A grey picture whose red and blue are smeared sideways, which fringes upright edges magenta and green.
Image MotionColor(const Image& photo);
