/*
 * Turns a photo into a drawing by thresholding it to hard tones; Stenciler and LineArtopia then
 * tint that and multiply it with a texture. Textures that repeat are enlarged with the scale, so
 * the pattern looks alike on a preview and on the full photo.
 */
#include "imaging/effects/Sketches.h"

#include "assets/AssetRegistry.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/Detail.h"
#include "imaging/blocks/RecentPictures.h"
#include "imaging/blocks/SplineInterpolator.h"
#include "imaging/blocks/Tones.h"
#include "imaging/effects/EffectParts.h"
#include "raster/Blur.h"
#include "raster/Fill.h"

namespace {

constexpr ColourFilter grayMatrix = greyFilter({0.3, 0.59, 0.11});

PaletteMapImageOperation curvesSketch() {
    const SplineInterpolator spline({{0, 0}, {43, 98}, {195, 56}, {255, 255}});
    return curvePalette([&](int value) { return int(spline.Interpolate(value)); });
}

Layer tiledTexture(const QString& key, QSize size, double scale) {
    return tiled(recentPicture(EffectTextures, key), size, scale);
}

} // namespace

Image SketckFilter(const Image& photo, double scale) {
    const Image soft = boxBlur(flattened(photo), {.x = 10 * scale, .y = 10 * scale, .passes = 3});
    // Flat grey areas cancel out and end up white. A grey pixel 60 darker than its blurred
    // surroundings gives 60, inverted 195, which the curve takes to 56, well under the threshold's
    // 165, so it becomes part of a line.
    const Layer edges = TwoImageBlend(soft, filtered(photo, grayMatrix), Blend::Subtract);
    return FastSmoothThreshold(paletteMapped(InvertImage(edges), curvesSketch()), 165, 255);
}

Image Stenciler(const Image& photo, bool isThumb) {
    const Layer stencil = DuoTone(FastSmoothThreshold(photo, 165, 255), 0xFFFFFF, 0x4590D1);
    return TwoImageBlend(stretchedTexture("Stenciler_TexTure2", photo.size(), isThumb), stencil, Blend::Multiply);
}

Image LineArtopia(const Image& photo, bool isThumb, double scale) {
    const QString stripe = isThumb ? "line_artopia_stripe_thumb" : "line_artopia_stripe";
    const Layer stripes = tiledTexture(stripe, photo.size(), scale);
    // The stripes go in before the threshold, so the photo's tones decide where they show as
    // lines.
    const Layer lined = EnhanceDetail2(TwoImageBlend(photo, stripes, Blend::Multiply), 50);
    const Layer engraving = DuoTone(FastSmoothThreshold(lined, 45.9, 61.2), 0xFFFFFF, 0x9E5724);
    return TwoImageBlend(tiledTexture("line_artopia_texture", photo.size(), scale), engraving, Blend::Multiply);
}
