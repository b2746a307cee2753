/*
 * Ages a photo by reducing it to hard or tinted tones and, in most presets, blending it with a
 * paper or plate texture stretched to its size. Oldies picks the recipe by preset, and a texture
 * is fetched only for the recipe that asks for it; the carbon print uses none. Presets 1, 2 and 4
 * have lengths in pixels, so only they take the scale.
 */
#include "imaging/effects/Oldies.h"

#include "imaging/blocks/ColorMatrix.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Detail.h"
#include "imaging/blocks/PaletteMapArray.h"
#include "imaging/blocks/StaticImageOperations.h"
#include "imaging/blocks/Tones.h"
#include "imaging/effects/EffectParts.h"

#include <QString>

using namespace PaletteMapArray;
using StaticImageOperations::BlurChange;

namespace {

Layer hardPrint(const Image& photo) {
    return FastSmoothThreshold(photo, 86.7, 188.7);
}

Layer albumPrint(const Image& photo, const Layer& paper, double scale) {
    // The shadow goes on last, so it darkens the paper and the print together. Its blur needs no
    // scale, since the photo's width already grows with it.
    return darkenedEdges(TwoImageBlend(paper, hardPrint(photo), Blend::Multiply), photo.width() / 10.0, scale, 2);
}

Layer greenSensitivePlate(const Image& photo, const Layer& plate, double scale) {
    const Image grey = filtered(photo, ColorMatrix(GREEN_MATRIX).adjustColor(20, 0, 0, 0));
    // Hard light lets the upper layer, the print, decide where the plate is darkened or lightened.
    // The blur spans one pixel of the display copy, which is 4 of the photo's at a scale of 4.
    return TwoImageBlend(plate, BlurChange(EnhanceDetail2(grey, 65), 3, scale, scale), Blend::HardLight);
}

Layer amberPrint(const Image& photo, const Layer& paper) {
    return TwoImageBlend(paper, DuoTone(hardPrint(photo), 0xECAE68, 0x000000), Blend::HardLight);
}

Layer carbonPrint(const Image& photo, double scale) {
    const Image soft = BlurChange(FastSmoothThreshold(photo, 12.75, 173.4), 3, 0.3 * scale, 0.3 * scale);
    return DuoTone(soft, 0xFFFFFF, 0x352F2A);
}

Layer reddenedPrint(const Image& photo, const Layer& paper) {
    const Layer reddened = LevelToBmp(filtered(photo, ColorMatrix().adjustSaturation(-35)), 30, 0, 0);
    const Layer pale = filtered(setPaletteMapToSource(reddened, contrastMed), ColorMatrix().adjustSaturation(-17));
    return TwoImageBlend(pale, paper, Blend::Multiply);
}

Layer darkPlate(const Image& photo, const Layer& plate) {
    // The curves run after the tinting, so they act on the duotone's colours as well.
    const Layer dark = setPaletteMapToSource(DuoTone(photo, 0xFFFFFF, 0x281C02), darkerMap);
    return TwoImageBlend(setPaletteMapToSource(dark, contrastHigh), plate, Blend::Overlay, 0.65);
}

Layer brownPrint(const Image& photo, const Layer& paper) {
    return TwoImageBlend(setPaletteMapToSource(DuoTone(photo, 0xFFFFFF, 0x0B0802), contrast), paper, Blend::Overlay);
}

Layer postcard(const Image& photo, const Layer& paper) {
    return TwoImageBlend(setPaletteMapToSource(photo, contrast), paper, Blend::Multiply);
}

} // namespace

Image Oldies(const Image& photo, int preset, bool isThumb, double scale) {
    const auto texture = [&](const QString& number) {
        // The word for the small variant stands before the number, as in Oldies_TexTureThumb6, so
        // the isThumb of stretchedTexture, which would add it at the end, is left false.
        return stretchedTexture((isThumb ? "Oldies_TexTureThumb" : "Oldies_TexTure") + number, photo.size());
    };
    switch (preset) {
    case 1: return albumPrint(photo, texture(""), scale);
    case 2: return greenSensitivePlate(photo, texture("6"), scale);
    case 3: return amberPrint(photo, texture("7"));
    case 4: return carbonPrint(photo, scale);
    case 5: return reddenedPrint(photo, texture("5"));
    case 6: return darkPlate(photo, texture("6"));
    case 7: return brownPrint(photo, texture("7"));
    case 8: return postcard(photo, texture("8"));
    default: return {};
    }
}
