#pragma once

#include "raster/Image.h"

// The photo blended with blurred, inverted, grey or sharpened copies of itself. Where an effect takes a scale, it is
// how many of the photo's pixels stand for one of the display copy's: 1 for a preview or a thumbnail.

/// A bright copy of the photo multiplied with its own blur: sharp, with a glow.
Image Orton(const Image& photo, double scale = 1);
Image GlowingBW(const Image& photo, double scale = 1);
/// Shadows and highlights flattened by the negative, with boosted detail over them.
Image ImitateHDR(const Image& photo);
Image GrittyHDR(const Image& photo);
Image HighContrastBW(const Image& photo);
/// A grey picture whose red and blue are smeared sideways, which fringes upright edges magenta and green.
Image MotionColor(const Image& photo, double scale = 1);
