/*
 * Blends a photo, toned first except in Summer, with a texture picture stretched to the photo's
 * size. ViewFinder and Summer lay the texture as the caller's Laying says, while the others fix
 * the blend mode themselves. A preset outside a function's range gives an empty image, so callers
 * have to expect one.
 */
#include "imaging/effects/TextureComposites.h"

#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/PaletteMapArray.h"
#include "imaging/blocks/StaticImageOperations.h"
#include "imaging/blocks/Tones.h"
#include "imaging/blocks/Vignettes.h"
#include "imaging/effects/EffectParts.h"

#include <QString>

using PaletteMapArray::setPaletteMapToSource;

namespace {

// Presets 3 to 10 share the contrast curve and get no vignette; ViewFinder has checked the range
// before this runs.
Layer finderTones(const Image& photo, int preset) {
    switch (preset) {
    case 1: return VignetteTexture(setPaletteMapToSource(photo, PaletteMapArray::greenCurvesLess));
    case 2: return VignetteTexture(setPaletteMapToSource(photo, PaletteMapArray::purpleColor));
    default: return setPaletteMapToSource(photo, PaletteMapArray::contrast);
    }
}

// The curve comes before the overlay, so it changes the photo's tones and leaves the texture's own
// alone.
Layer curvedAndOverlaid(const Layer& source, const CurvePreset& curve, const QString& texture, bool isThumb) {
    const Layer top = stretchedTexture(texture, source.size(), isThumb);
    return TwoImageBlend(setPaletteMapToSource(source, curve), top, Blend::Overlay);
}

Layer redFilteredGrey(const Image& photo) {
    return StaticImageOperations::ChannelMixer(photo, 0.5, 0.25, 0.25);
}

} // namespace

Image ViewFinder(const Image& photo, int preset, const Laying& texture, bool isThumb) {
    if (preset < 1 || preset > 10)
        return {};
    const QString key = "ViewFinder_TexTure" + QString::number(preset);
    return blended(finderTones(photo, preset), stretchedTexture(key, photo.size(), isThumb), texture);
}

Image Summer(const Image& photo, int preset, const Laying& texture, bool isThumb) {
    if (preset < 1 || preset > 2)
        return {};
    const QString key = "Summer_TexTure" + QString::number(preset);
    return blended(photo, stretchedTexture(key, photo.size(), isThumb), texture);
}

Image Hipster(const Image& photo, int preset, bool isThumb) {
    switch (preset) {
    case 1: return curvedAndOverlaid(photo, PaletteMapArray::retroCol1, "Hipster_TexTure1", isThumb);
    // Preset 4 takes the picture numbered 3, so this key can't be built from the preset as in
    // ViewFinder.
    case 4: return curvedAndOverlaid(photo, PaletteMapArray::retroCol4, "Hipster_TexTure3", isThumb);
    default: return {};
    }
}

Image BWCreamy(const Image& photo, bool isThumb) {
    return curvedAndOverlaid(redFilteredGrey(photo), PaletteMapArray::NewBW2, "BWCreamy_TexTure1", isThumb);
}

Image BWCooler(const Image& photo, bool isThumb) {
    return curvedAndOverlaid(redFilteredGrey(photo), PaletteMapArray::BWCooler, "BWCooler_TexTure1", isThumb);
}

Image Cyanotype(const Image& photo, bool isThumb) {
    const Layer paper = stretchedTexture("Cyanotype_TexTure", photo.size(), isThumb);
    // The paper is the lower layer here: the grey print on top darkens it where the print is dark
    // and lightens it where it is bright.
    return TwoImageBlend(paper, BlackWhiteAs(photo, Grey::Blue), Blend::HardLight);
}
