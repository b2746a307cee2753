#pragma once

#include "raster/Blend.h"

#include <array>
#include <cstdint>
#include <vector>

/// The inner loops of the raster steps, each built for every instruction set and chosen at run time.
namespace kernels {

/// The instruction sets that the kernels are built for, one bit each. Only those that the tests can run on the
/// machines that build the program are built: an untested one would ship unseen.
std::vector<std::int64_t> compiledTargets();

/// `to` may be `from`.
void filterRow(const QRgb* from, QRgb* to, int count, const std::array<float, 20>& filter, bool changesAlpha);

/// Reads one pixel before and one after each of the three rows.
void convolveRow(const std::array<const QRgb*, 3>& rows, QRgb* to, int count, const std::array<float, 9>& weights);

/// What a blend does to every pixel of a row.
struct BlendRule {
    Blend mode;
    float alpha;
    bool opaqueBase;
};

/// `to` may be `base`.
void blendRow(const QRgb* base, const QRgb* top, QRgb* to, int count, const BlendRule& rule);

/// Makes the rows of an area into columns. A stride is the distance between rows, and may be negative.
void transpose(const QRgb* from, std::ptrdiff_t fromStride, QRgb* to, std::ptrdiff_t toStride, QSize area);

/// A blur works on this many rows or columns at once, one to a lane.
constexpr int stripLines = 16;

enum class BlurChannels { Colours, ColoursAndAlpha, Alpha };

/// A blur along one axis; `margin` is the number of transparent pixels imagined at each end.
struct LineBlur {
    double width;
    int passes;
    BlurChannels channels;
    int margin;
};

/// Blurs `length` groups of `stripLines` pixels along the groups, in place.
void blurStrip(QRgb* strip, int length, const LineBlur& blur);

/// Adds each channel times a weight to four sums a pixel; with `factors`, also times the same channel of those.
void accumulateRow(const QRgb* from, const QRgb* factors, float weight, float* sums, int count);

/// Rounds four sums a pixel, all within 0..255, to pixels.
void packRow(const float* sums, QRgb* to, int count);

} // namespace kernels
