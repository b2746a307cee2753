#pragma once

#include "raster/Blend.h"

/// The base with the top drawn over it at the origin.
Layer TwoImageBlend(const Layer& base, const Layer& top, Blend mode = Blend::Normal, double alpha = 1);

/// The base with an opaque colour drawn all over it.
Layer TwoImageBlend(const Layer& base, QRgb colour, Blend mode = Blend::Normal, double alpha = 1);

/// The base faded onto white, with the top drawn over that in full.
Layer TwoImageBlendOnWhite(const Layer& base, const Layer& top, Blend mode, double baseAlpha);

/// The exclusion blend with a solid colour.
Layer FastExclusion(const Layer& source, double red, double green, double blue);

/// The source moved right, or down, to the nearest pixel; what leaves at one edge comes back at the other.
Layer OffsetHor(const Layer& source, double n);
Layer OffsetVer(const Layer& source, double n);

/// The source moved on opaque white, to the nearest pixel.
Layer OffsetBoth(const Layer& source, double dx, double dy);

/// Four pictures of one size on white: a and b above, c and d below.
Layer FourImageFillSprt(const Layer& a, const Layer& b, const Layer& c, const Layer& d);
