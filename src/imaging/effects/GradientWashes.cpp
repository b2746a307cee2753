/*
 * Lays a linear gradient over a photo whose contrast has been raised, then blends the photo's own
 * tones back in and finishes with a vignette. GradFill and GradFill3 share washedWith and differ
 * in their gradient and blend mode. Chromatic mixes in another order, and Silver picks among
 * recipes of which only the teal one uses a gradient.
 */
#include "imaging/effects/GradientWashes.h"

#include "imaging/blocks/ColorMatrix.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/PaletteMapArray.h"
#include "imaging/blocks/Tones.h"
#include "imaging/blocks/Vignettes.h"
#include "imaging/effects/ColourWashes.h"
#include "raster/Fill.h"

#include <numbers>

using namespace PaletteMapArray;

namespace {

// About 55 degrees; the minus sign turns it upwards, since y grows downwards in an image.
constexpr double diagonal = -std::numbers::pi / 3.27;
constexpr double upwards = -std::numbers::pi / 2;

Layer threeColours(QSize size, QRgb first, QRgb middle, QRgb last, double angle) {
    return linearGradient(size, {{0, first}, {128, middle}, {255, last}}, angle);
}

Layer washedWith(const Image& photo, const Layer& gradient, Blend mode) {
    const Layer washed = TwoImageBlend(flattened(setPaletteMapToSource(photo, contrast)), gradient, mode, 0.55);
    // The grey copy comes from the photo and not from the washed layer, so light and shade covered
    // by the gradient come back.
    return VignetteTexture(TwoImageBlend(washed, BlackWhiteAs(photo, Grey::Luminance), Blend::Overlay, 0.45));
}

Layer fadedPrint(const Image& photo) {
    return setPaletteMapToSource(Sigmoid(photo, 0.01, 0.85), contrast);
}

Layer tealPrint(const Image& photo) {
    const Layer gradient = threeColours(photo.size(), 0x30828C, 0x383A37, 0x000000, upwards);
    return TwoImageBlend(flattened(DuoTone(photo, 0xEEEEEE, 0x30828C)), gradient, Blend::Overlay, 0.56);
}

} // namespace

Image GradFill(const Image& photo, QRgb first, QRgb last) {
    return washedWith(photo, linearGradient(photo.size(), {{0, first}, {255, last}}, diagonal), Blend::Lighten);
}

Image GradFill3(const Image& photo, QRgb first, QRgb middle, QRgb last, Blend mode) {
    return washedWith(photo, threeColours(photo.size(), first, middle, last, diagonal), mode);
}

Image Chromatic(const Image& photo, QRgb first, QRgb middle, QRgb last) {
    const Layer pale = filtered(setPaletteMapToSource(photo, contrast), ColorMatrix().adjustSaturation(-30));
    const Layer gradient = threeColours(photo.size(), first, middle, last, diagonal);
    // At 0.56 the gradient covers more than half, and 44 per cent of the pale copy is left to show
    // through.
    const Layer washed = TwoImageBlend(pale, gradient, Blend::Normal, 0.56);
    return VignetteTexture(TwoImageBlend(flattened(photo), washed, Blend::Screen, 0.7));
}

Image Silver(const Image& photo, int preset) {
    switch (preset) {
    case 1: return Sepia(fadedPrint(photo), 0xCFC8B1);
    case 2: return tealPrint(photo);
    case 3:
    case 4: return fadedPrint(photo);
    default: return {};
    }
}
