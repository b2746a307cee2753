#pragma once

#include "raster/Convolution.h"

/// Soft focus, opaque. The lower the darken share (0..100), the more of the source's dark tones come back. The
/// amount is in pixels of the display copy, of which `scale` of the source's make one.
Layer Soften(const Image& source, double amount = 10, double darkenShare = 100, double scale = 1);

/// The source with the detail that is brighter than its surroundings added again.
Layer EnhanceDetail2(const Image& source, double amount);

/// The kernel that sharpens by an amount of 0..100, for `convolved`.
ConvolutionKernel SharpenFilter(double amount);

/// A detail boost of one photo, which blurs it once and then serves any amount.
class SmartSharpen {
public:
    explicit SmartSharpen(const Image& source);
    Layer changeAmount(double amount) const;

private:
    Image m_source;
    Image m_blurred;
};

/// Lifts the shadows and tames the highlights of one photo; blurs it once and then serves any amount.
class FillLight {
public:
    explicit FillLight(const Image& source);
    Layer call(double amount) const;

private:
    Image m_source;
    Image m_invert;
};
