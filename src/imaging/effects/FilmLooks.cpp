/*
 * Recolours a photo with tone curves, tints and duotones, blending the altered copy with the photo
 * or with plain colours. CrossProcess is the shared step: Retro takes it with its curves alone,
 * the yellow look in LOMOART with the brightening as well. LOMOART and Vintage pick a recipe by
 * preset number.
 */
#include "imaging/effects/FilmLooks.h"

#include "imaging/blocks/ColorMatrix.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Detail.h"
#include "imaging/blocks/PaletteMapArray.h"
#include "imaging/blocks/Tones.h"
#include "imaging/blocks/Vignettes.h"
#include "imaging/effects/ColourWashes.h"

using namespace PaletteMapArray;

namespace {

Layer yellowLomo(const Image& photo, double scale) {
    const Layer washed = TwoImageBlend(CrossProcess(photo, 1, CrossStep::Brightened), 0xD6CB0D, Blend::Overlay, 0.7);
    // The blur follows the photo's width, so 1500 pixels give 100, while the distance and the
    // limit are set for the display copy and must be multiplied by the scale.
    const double spread = photo.width() / 15.0;
    return ZolvaniDropShadowFilter(washed, {.blurX = spread,
                                            .blurY = spread,
                                            .quality = 8,
                                            .strength = 0.8,
                                            .distance = EdgeShadow().distance * scale,
                                            .widest = widestBlur * scale});
}

Layer duotoneVintage(const Image& photo, QRgb light, QRgb dark) {
    const Image duotone = DuoTone(BlackWhiteAs(photo, Grey::Blue), light, dark);
    // At 0.6 the photo still supplies 40 per cent of the result.
    return TwoImageBlend(photo, EnhanceDetail2(duotone, 60), Blend::Normal, 0.6);
}

Layer violetVintage(const Image& photo) {
    const Layer bright = TwoImageBlend(flattened(setPaletteMapToSource(photo, contrast)), photo, Blend::Screen);
    // Lighten raises just the channels that lie below the violet's, so dark areas take the haze
    // and bright ones keep their colour.
    return TwoImageBlend(TwoImageBlend(bright, 0x6C4586, Blend::Lighten, 0.73), 0x520C82, Blend::Overlay, 0.6);
}

} // namespace

Layer CrossProcess(const Layer& photo, int variant, CrossStep step) {
    Layer curved = setPaletteMapToSource(photo, variant == 1 ? crossProcess1 : crossProcess2);
    if (step == CrossStep::Brightened)
        curved = filtered(curved, ColorMatrix().adjustBrightness(10).adjustContrast(10));
    // The tint is made from the photo as it came in, so the curves do not affect it.
    return TwoImageBlend(curved, TintImageOperation(photo, variant == 1 ? 0xFCFF00 : 0x47A5F5), Blend::Multiply, 0.2);
}

Image Retro(const Image& photo) {
    return TwoImageBlend(CrossProcess(photo, 1, CrossStep::CurvesOnly), Sepia(photo), Blend::Overlay);
}

Image Instant(const Image& photo, double red, double green, double blue) {
    return FastExclusion(setPaletteMapToSource(photo, contrastMed), red, green, blue);
}

Image LOMOART(const Image& photo, int preset, double scale) {
    switch (preset) {
    case 1: return VignetteTexture(setPaletteMapToSource(photo, retroCol2));
    case 2: return yellowLomo(photo, scale);
    default: return {};
    }
}

Image Vintage(const Image& photo, int preset, QRgb light, QRgb dark) {
    switch (preset) {
    case 1: return duotoneVintage(photo, light, dark);
    case 2: return violetVintage(photo);
    default: return {};
    }
}
