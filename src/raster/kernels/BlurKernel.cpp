#include "raster/Scratch.h"
#include "raster/kernels/Kernels.h"

#include <algorithm>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "raster/kernels/BlurKernel.cpp"
#include <hwy/foreach_target.h>

#include "raster/kernels/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace kernels::HWY_NAMESPACE {

// A channel is blurred as a plane of whole numbers, value times alpha. The sum of 255 of those is still exact in a
// float, so running sums never drift; the wider boxes of a full-size result drift by far less than a level.

/// The pixels on each side of the middle one that a box covers in full.
int fullReach(const LineBlur& blur) {
    return static_cast<int>((blur.width - 1) / 2);
}

/// Blurs a line once. Each result overwrites the value that has just left the box, so the line starts earlier
/// afterwards.
float* boxPass(float* line, int length, const LineBlur& blur) {
    const hn::CappedTag<float, stripLines> d;
    const int reach = fullReach(blur);
    const int span = (reach + 1) * stripLines;
    const auto innerWeight = hn::Set(d, static_cast<float>(1 / blur.width));
    const auto endWeight = hn::Set(d, static_cast<float>(((blur.width - 1) / 2 - reach) / blur.width));
    const auto dropsFraction = hn::Set(d, 0x1p23F);

    for (int lane = 0; lane < stripLines; lane += static_cast<int>(hn::Lanes(d))) {
        float* first = line + lane;
        float* last = first + (length - 1) * stripLines;
        for (int i = stripLines; i <= span; i += stripLines) {
            hn::Store(hn::Load(d, first), d, first - i);
            hn::Store(hn::Load(d, last), d, last + i);
        }
        auto sum = hn::Zero(d);
        for (int i = stripLines - span; i < span; i += stripLines)
            sum += hn::Load(d, first + i);

        auto behind = hn::Load(d, first - span);
        for (float* at = first; at <= last; at += stripLines) {
            const auto ahead = hn::Load(d, at + span);
            const auto mean = sum * innerWeight + (behind + ahead) * endWeight;
            behind = hn::Load(d, at - span + stripLines);
            sum += ahead - behind;
            hn::Store(mean + dropsFraction - dropsFraction, d, at - span);
        }
    }
    return line - span;
}

int roomBefore(const LineBlur& blur) {
    return (blur.passes * (fullReach(blur) + 1) + blur.margin) * stripLines;
}

int planeSize(int length, const LineBlur& blur) {
    return roomBefore(blur) + (length + blur.margin + fullReach(blur) + 1) * stripLines;
}

/// The blurred values of one channel of a strip, somewhere in `plane`.
template <int shift>
const float* blurredPlane(const QRgb* strip, int length, const LineBlur& blur, float* plane) {
    const int count = length * stripLines;
    const int margin = blur.margin * stripLines;
    const bool premultiply = shift != alphaShift && blur.channels == BlurChannels::ColoursAndAlpha;
    float* line = plane + roomBefore(blur);
    forLanes(count, [&](auto d, int i) HWY_ATTR {
        const auto pixels = loadPixels(d, strip + i);
        const auto weight = premultiply ? channel<alphaShift>(d, pixels) : hn::Set(d, 255);
        hn::Store(channel<shift>(d, pixels) * weight, d, line + i);
    });
    std::fill_n(line + count, margin, 0.0F);
    line -= margin;
    std::fill_n(line, margin, 0.0F);

    for (int pass = 0; pass < blur.passes; ++pass)
        line = boxPass(line, length + 2 * blur.margin, blur);
    return line + margin;
}

/// Writes a blurred plane back to its channel; `alphas` is the blurred alpha that it is premultiplied with, if any.
template <int shift>
void storePlane(const float* values, const float* alphas, QRgb* strip, int length) {
    forLanes(length * stripLines, [&](auto d, int i) HWY_ATTR {
        const auto scale =
            alphas ? hn::Set(d, 255) / hn::Max(hn::Load(d, alphas + i), hn::Set(d, 1)) : hn::Set(d, 1.0F / 255);
        const auto pixels = loadPixels(d, strip + i);
        storePixels(d, (pixels ^ only<shift>(d, pixels)) | capped<shift>(d, hn::Load(d, values + i) * scale),
                    strip + i);
    });
}

void blurLanes(QRgb* strip, int length, const LineBlur& blur) {
    thread_local Scratch<float> alphaPlane;
    thread_local Scratch<float> colourPlane;
    const int size = planeSize(length, blur);

    const float* alphas = nullptr;
    if (blur.channels != BlurChannels::Colours)
        alphas = blurredPlane<alphaShift>(strip, length, blur, alphaPlane.room(size));
    if (blur.channels != BlurChannels::Alpha) {
        float* plane = colourPlane.room(size);
        storePlane<redShift>(blurredPlane<redShift>(strip, length, blur, plane), alphas, strip, length);
        storePlane<greenShift>(blurredPlane<greenShift>(strip, length, blur, plane), alphas, strip, length);
        storePlane<blueShift>(blurredPlane<blueShift>(strip, length, blur, plane), alphas, strip, length);
    }
    if (alphas)
        storePlane<alphaShift>(alphas, nullptr, strip, length);
}

} // namespace kernels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kernels {

HWY_EXPORT(blurLanes);

void blurStrip(QRgb* strip, int length, const LineBlur& blur) {
    HWY_DYNAMIC_DISPATCH(blurLanes)(strip, length, blur);
}

} // namespace kernels
#endif
