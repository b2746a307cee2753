/*
 * Imitates cheap cameras and dirty prints by stacking blurred greys, remixed channels, shifted
 * copies and stretched textures. Each public function only picks a recipe by preset, and the
 * recipes share no state. Blurs and dark edges take the scale, so that a full-size picture looks
 * like its preview; shifts are shares of the photo's own size and need none.
 */
#include "imaging/effects/ToyCameras.h"

#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/StaticImageOperations.h"
#include "imaging/blocks/Tones.h"
#include "imaging/blocks/Vignettes.h"
#include "imaging/effects/EffectParts.h"
#include "raster/Fill.h"

#include <QString>

using namespace StaticImageOperations;

namespace {

Layer harshPinhole(const Image& photo, double scale) {
    const Image grey = BlurChange(BlackWhiteAs(photo, Grey::Red), 3, 0.9 * scale, 0.9 * scale);
    const Image shaded = darkenedEdges(TwoImageBlend(grey, grey, Blend::Overlay), photo.width() / 14.0, scale);
    return TwoImageBlend(shaded, shaded, Blend::HardLight);
}

Layer glowingPinhole(const Image& photo, bool isThumb, double scale) {
    const Image grey = BlurChange(BlackWhiteAs(photo, Grey::Luminance), 3, 1.5 * scale, 1.5 * scale);
    // Screen can only lighten, so the vignette is put on after it; the other way round, the screen
    // would lift the dark edges again.
    const Layer lit = VignetteTexture(TwoImageBlend(grey, Sigmoid(grey, 0.3, 0.75), Blend::Screen));
    return TwoImageBlend(stretchedTexture("PINHOLE_TexTure", photo.size(), isThumb), lit, Blend::HardLight);
}

Layer partedColours(const Image& photo) {
    // A double keeps the fractions of the shifts. A photo 800 wide moves its copies 15 to one side
    // and 20 to the other, 35 apart; one 1000 wide moves the first by 18.75.
    const double width = photo.width();
    const Layer left = OffsetHor(remixed(photo, Channel::Red, Channel::Blue, Channel::Blue), -width * 15 / 800);
    const Layer right = OffsetHor(remixed(photo, Channel::Blue, Channel::Red, Channel::Red), width * 20 / 800);
    return TwoImageBlend(right, left, Blend::HardLight);
}

Layer doubleExposure(const Image& photo, bool isThumb, double scale) {
    const double width = photo.width();
    const double height = photo.height();
    // On a photo of 800 x 560 this copy moves by -200 and 28 and the other by 200 and 40, so the
    // two exposures lie half a width apart.
    const Layer wrapped = OffsetVer(OffsetHor(photo, -width / 4), height / 20);
    const Layer both = TwoImageBlend(OffsetBoth(photo, width / 4, height / 14), wrapped, Blend::HardLight);
    const Layer fog = stretchedTexture("HolgaArt_TexTure4", photo.size(), isThumb);
    return darkenedEdges(TwoImageBlend(fog, both, Blend::Multiply), width / 10, scale);
}

// Red is filled from green, and both green and blue from blue: (200, 100, 50) becomes (100, 50,
// 50).
Layer withoutRed(const Layer& source) {
    return remixed(source, Channel::Green, Channel::Blue, Channel::Blue);
}

Layer softColourPinhole(const Image& photo, bool isThumb, double scale) {
    const Image soft = BlurChange(flattened(photo), 2, 3 * scale, 3 * scale);
    // Multiplying by white changes nothing, so this sheet darkens the blurred photo at its edges
    // only.
    const Layer edges = darkenedEdges(solid(photo.size(), 0xFFFFFF), photo.width() / 10.0, scale);
    const Layer deepened = TwoImageBlend(soft, TwoImageBlend(edges, soft, Blend::Multiply), Blend::HardLight);
    const Layer texture = stretchedTexture("Colorpinhole_TexTure2", photo.size(), isThumb);
    return TwoImageBlend(texture, withoutRed(deepened), Blend::Multiply);
}

Layer hardColourPinhole(const Image& photo, bool isThumb) {
    const Layer hard = ContrastChange(TwoImageBlend(photo, withoutRed(photo), Blend::HardLight), 1.4);
    return TwoImageBlend(stretchedTexture("Colorpinhole_TexTure3", photo.size(), isThumb), hard, Blend::Multiply);
}

Layer inkedWall(const Image& photo, bool isThumb) {
    const Layer wall = stretchedTexture("Grungy_TexTure", photo.size(), isThumb);
    // The ink is taken from the plain photo and not from the blend with the wall, whose grain
    // would otherwise turn into ink too.
    const Layer ink = FastSmoothThreshold(photo, 102, 127.5);
    return TwoImageBlend(TwoImageBlend(wall, photo, Blend::HardLight), ink, Blend::Multiply);
}

Layer stainedInk(const Image& photo, bool isThumb) {
    const Layer stains = stretchedTexture("Grungy_TexTure6", photo.size(), isThumb);
    // Overlay leaves pure black and pure white as they are, so the stains show in the tones
    // between the two limits.
    return TwoImageBlend(FastSmoothThreshold(photo, 56.1, 158.1), stains, Blend::Overlay);
}

} // namespace

Image PINHOLE(const Image& photo, int preset, bool isThumb, double scale) {
    switch (preset) {
    case 1: return harshPinhole(photo, scale);
    case 2: return glowingPinhole(photo, isThumb, scale);
    default: return {};
    }
}

Image HolgaArt(const Image& photo, int preset, bool isThumb, double scale) {
    return preset == 1 ? partedColours(photo) : doubleExposure(photo, isThumb, scale);
}

Image Colorpinhole(const Image& photo, int preset, bool isThumb, double scale) {
    switch (preset) {
    case 2: return softColourPinhole(photo, isThumb, scale);
    case 3: return hardColourPinhole(photo, isThumb);
    default: return {};
    }
}

Image Grungy(const Image& photo, int preset, bool isThumb) {
    switch (preset) {
    case 1: return inkedWall(photo, isThumb);
    case 2: return stainedInk(photo, isThumb);
    default: return {};
    }
}
