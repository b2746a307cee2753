/*
 * Softens, sharpens and relights by blending a photo with blurred copies of itself, or by a small
 * convolution kernel. Blur widths follow the photo's width, so the effect keeps its proportions at
 * other sizes. The two classes keep the blurred copy as an image, so a new amount costs only the
 * blends.
 */
#include "imaging/blocks/Detail.h"

#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Tones.h"
#include "raster/Blur.h"

namespace {

Image blurredEvenly(const Layer& source, double spread, int passes) {
    return boxBlur(source, {.x = spread, .y = spread, .passes = passes});
}

Layer withDetail(const Image& source, const Image& blurred, double amount) {
    return TwoImageBlend(source, TwoImageBlend(source, blurred, Blend::Subtract), Blend::Add, amount / 100);
}

} // namespace

Layer Soften(const Image& source, double amount, double darkenShare, double scale) {
    const Layer bright = TwoImageBlend(source, source, Blend::Screen);
    // A default amount at scale 1 on a source 1000 wide spreads by 3.33 + 5 = 8.33.
    const Image soft = blurredEvenly(bright, amount / 3 * scale + source.width() / 200.0, 1);
    const Layer glowing = flattened(TwoImageBlend(soft, bright, Blend::Multiply));
    return TwoImageBlend(glowing, source, Blend::Darken, 1 - darkenShare / 100);
}

Layer EnhanceDetail2(const Image& source, double amount) {
    return withDetail(source, blurredEvenly(source, source.width() / 100.0, 2), amount);
}

ConvolutionKernel SharpenFilter(double amount) {
    ConvolutionKernel kernel{};
    kernel.fill(-amount / 100);
    // Replaces the centre after the fill. The entries add up to 1, which keeps even areas
    // unchanged: 50 gives 5 in the centre and -0.5 around it.
    kernel[4] = 1 + 8 * amount / 100;
    return kernel;
}

SmartSharpen::SmartSharpen(const Image& source)
    : m_source(source), m_blurred(blurredEvenly(source, source.width() / 100.0, 3)) {}

Layer SmartSharpen::changeAmount(double amount) const {
    return withDetail(m_source, m_blurred, amount);
}

FillLight::FillLight(const Image& source)
    : m_source(source),
      m_invert(blurredEvenly(BlackWhiteAs(source, Grey::InvertedLuminance), source.width() / 30.0, 3)) {}

Layer FillLight::call(double amount) const {
    return TwoImageBlend(m_source, m_invert, Blend::Overlay, amount / 100);
}
