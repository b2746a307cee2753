/*
 * Builds each look from the photo alone, without textures. The blurs are a share of the photo's
 * width, so the scale serves only for their upper limits and for the offset of the edge shadow.
 */
#include "imaging/effects/SelfBlends.h"

#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Detail.h"
#include "imaging/blocks/Tones.h"
#include "imaging/effects/EffectParts.h"
#include "raster/Blur.h"

Image Orton(const Image& photo, double scale) {
    // Screening the photo with itself lifts the middle tones most, 128 to about 192, which makes
    // up for the darkening by Multiply below.
    const Layer bright = TwoImageBlend(photo, photo, Blend::Screen);
    const double spread = photo.width() / 50.0;
    const Image soft = boxBlur(bright, {.x = spread, .y = spread, .passes = 3, .widest = widestBlur * scale});
    return TwoImageBlend(soft, bright, Blend::Multiply);
}

Image GlowingBW(const Image& photo, double scale) {
    const Layer grey = BlackWhiteAs(photo, Grey::Red);
    const double spread = photo.width() / 10.0;
    const Image glow = boxBlur(grey, {.x = spread, .y = spread, .passes = 3, .widest = widestBlur * scale});
    return TwoImageBlend(grey, glow, Blend::Overlay);
}

Image ImitateHDR(const Image& photo) {
    // Overlaying the negative pulls tones towards the middle: 64 becomes about 96, and 192 about
    // 160.
    const Layer flat = TwoImageBlend(photo, InvertImage(photo), Blend::Overlay);
    return TwoImageBlend(flat, EnhanceDetail2(photo, 70), Blend::Overlay);
}

Image GrittyHDR(const Image& photo) {
    return TwoImageBlendOnWhite(photo, EnhanceDetail2(BlackWhiteAs(photo, Grey::Luminance), 80), Blend::Overlay, 0.7);
}

Image HighContrastBW(const Image& photo) {
    return EnhanceDetail2(BlackWhiteAs(photo, Grey::Red), 50);
}

Image MotionColor(const Image& photo, double scale) {
    const Layer bright = TwoImageBlend(photo, BlackWhiteAs(photo, Grey::Luminance), Blend::Screen);
    const Layer dark = TwoImageBlend(darkenedEdges(bright, photo.width() / 10.0, scale), bright, Blend::Multiply);
    const Image grey = BlackWhiteAs(dark, Grey::Green);
    const Image streak = boxBlur(flattened(grey), {.x = photo.width() / 6.0, .widest = widestBlur * scale});
    // Green stays sharp while red and blue keep the streak; the colour fringes arise where the two
    // differ.
    return withChannel(streak, Channel::Green, grey, Channel::Green);
}
