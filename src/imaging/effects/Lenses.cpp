/*
 * Gives a photo the look of a special lens. TiltShift blurs the whole photo and lays the sharp
 * original over it through a gradient mask, whose opaque part is the zone in focus. Cinematik
 * crops the photo, adds grain and a shadow, squeezes the picture and centres it on a black screen,
 * in that order.
 */
#include "imaging/effects/Lenses.h"

#include "imaging/blocks/Compositing.h"
#include "imaging/blocks/StaticImageOperations.h"
#include "imaging/blocks/Vignettes.h"
#include "raster/Fill.h"
#include "raster/Geometry.h"
#include "raster/Resample.h"

#include <algorithm>
#include <numbers>

using StaticImageOperations::BlurChange;

namespace {

GradientStop sharpAt(double ratio) {
    return {.ratio = ratio, .alpha = 1};
}

GradientStop blurredAt(double ratio) {
    return {.ratio = ratio, .alpha = 0};
}

/// How far a zone that spans so many of a gradient's 255 ratios is moved.
QPointF slide(QSize size, const TiltShiftParams& params, double span) {
    // The room on either side of the zone: a span of 245 leaves (1 - 245 / 255) / 2, about 0.02,
    // so a slide of 100 moves it by 2 per cent of the side.
    const double margin = (1 - span / 255) / 2;
    return QPointF(params.slide_horizontal * size.width(), params.slide_vertical * size.height()) * (margin / 100);
}

Layer bandInFocus(const Image& photo, const TiltShiftParams& params) {
    // At an inset of 101 the sharp stops lie at 127 and 128; at 102 they would cross and the
    // ratios would no longer ascend.
    const double inset = params.size;
    const Layer zone = linearGradient(
        photo.size(), {blurredAt(5 + inset), sharpAt(26 + inset), sharpAt(229 - inset), blurredAt(250 - inset)},
        params.angle * std::numbers::pi / 180, slide(photo.size(), params, 245 - 2 * inset));
    const double spread = std::max(photo.width(), photo.height()) * 0.00932;
    return TwoImageBlend(BlurChange(photo, params.blur_amount, spread, spread), masked(photo, zone));
}

Layer ellipseInFocus(const Image& photo, const TiltShiftParams& params, double scale) {
    const double inner = 230 - params.size;
    const Layer zone =
        radialGradient(photo.size(), {sharpAt(inner), blurredAt(255)}, slide(photo.size(), params, inner));
    const double spread = params.blur_amountXY ? *params.blur_amountXY * scale : 0.007 * photo.width();
    // Whatever the blur leaves translucent is put on black, so that the base under the mask is
    // opaque.
    const Layer soft = flattened(BlurChange(photo, params.blur_amount, spread, spread), 0x000000);
    return TwoImageBlend(soft, masked(photo, zone));
}

} // namespace

Image TiltShift(const Image& photo, const TiltShiftParams& params, int preset, double scale) {
    switch (preset) {
    case 1: return bandInFocus(photo, params);
    case 2: return ellipseInFocus(photo, params, scale);
    default: return {};
    }
}

Image Cinematik(const Image& photo, double scale) {
    // For a height of 900 the bars take 200 together, the screen is 850 high and the squeezed
    // picture 650, starting at row 100. The lower limit of 1 keeps the sizes from reaching zero on
    // a tiny photo.
    const double bars = 2.0 * photo.height() / 9;
    const QSize screen(photo.width(), std::max(1, int(photo.height() - bars / 4)));
    const QSize squeezed(photo.width(), std::max(1, int(screen.height() - bars)));

    const Layer crop = flattened(window(photo, {{}, screen}));
    const Layer grainy = TwoImageBlend(crop, greyNoise(screen, 93, 127, 166), Blend::Overlay, 0.5);
    const EdgeShadow shadow;
    const Layer shaded = ZolvaniDropShadowFilter(grainy, {.blurX = shadow.blurX * scale,
                                                          .blurY = shadow.blurY * scale,
                                                          .distance = 2 * scale,
                                                          .widest = widestBlur * scale});
    const Layer picture = stretched(shaded, squeezed);
    return blended(solid(screen, 0x000000), picture, {.at = {0, (screen.height() - squeezed.height()) / 2}});
}
