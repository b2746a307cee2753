/*
 * Lays a picture or a shaded sheet over the photo. The sheet's middle is the neutral colour of its
 * blend, white for multiply and black for screen, so the change shows toward the borders. Pictures
 * and sheets are stretched to the photo's size before they are blended.
 */
#include "imaging/blocks/Vignettes.h"

#include "assets/AssetRegistry.h"
#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/RecentPictures.h"
#include "raster/Fill.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"
#include "raster/Shadow.h"

namespace {

/// A sheet of one colour with a shadow inside its borders. Shading a third of the size costs a ninth.
Layer edged(QSize size, QRgb colour, const Shadow& shadow) {
    // The floor of 1 keeps a side of 1 or 2 pixels from shrinking to 0.
    const QSize third(std::max(1, size.width() / 3), std::max(1, size.height() / 3));
    const Image sheet = innerShadow(solid(third, colour), shadow);
    return stretched(sheet, size);
}

} // namespace

Layer VignetteTexture(const Layer& source) {
    const Layer picture = flattened(recentPicture(EffectTextures, "TextureVignette"));
    return TwoImageBlend(source, stretched(picture, source.size()), Blend::Overlay);
}

Layer ZolvaniDropShadowFilter(const Layer& source, const EdgeShadow& shadow) {
    // An outer shadow would fall beyond the borders.
    if (!shadow.inner)
        return source;
    const Layer shade =
        edged(source.size(), 0xFFFFFF,
              {.colour = shadow.colour,
               .blur = {.x = shadow.blurX, .y = shadow.blurY, .passes = shadow.quality, .widest = shadow.widest},
               .strength = shadow.strength,
               .offset = {static_cast<int>(roundHalfUp(shadow.distance)), 0}});
    return TwoImageBlend(source, shade, Blend::Multiply);
}

Layer vignette(const Layer& source, double amount) {
    const Image picture = recentPicture(ResourceClass, "editVignetteTexture");
    return TwoImageBlend(source, stretched(picture, source.size()), Blend::Multiply, amount / 100);
}

Layer matte(const Layer& source, double amount, double scale) {
    // Measured on the third-size sheet: a width of 1400 at amount 50 gives 50, which is about 150
    // pixels of the photo once stretched.
    const double spread = roundHalfUp(source.width() / 1400.0 * amount);
    // The widest box grows with the scale, as the spread does with the width, so the limit does
    // not narrow the glow of a full-size photo.
    const Layer glow =
        edged(source.size(), 0,
              {.colour = 0xFFFFFF, .blur = {.x = spread, .y = spread, .passes = 3, .widest = widestBlur * scale}});
    return TwoImageBlend(source, glow, Blend::Screen);
}
