/*
 * Builds shadows from the source's blurred alpha: a table turns each alpha into the shadow's
 * colour at some opacity, and the result is blended over the source or under it. The steps are
 * chained as layers.
 */
#include "raster/Shadow.h"

#include "raster/Blend.h"
#include "raster/Colour.h"
#include "raster/Geometry.h"
#include "raster/Rounding.h"

namespace {

constexpr int mostInnerPasses = 3;

/// The source's alpha, blurred and moved by the offset.
Layer blurredShape(const Layer& source, const Blur& blur, QPoint offset) {
    const QRect wanted = source.rect().translated(-offset);
    // The room spans the source and its shifted frame, so the blur also sees pixels that the shift
    // moves out of view. An offset of (5, 3) makes it start at (-5, -3).
    const QRect room = wanted | source.rect();
    return window(blurAlpha(window(source, room), blur, Outside::Nothing), wanted.translated(-room.topLeft()));
}

/// The shadow's colour at the opacity that each alpha of the shape gives.
Layer shade(const Layer& shape, const Shadow& shadow, bool inner) {
    ChannelTable shades{};
    for (int alpha = 0; alpha < 256; ++alpha) {
        // With strength 2 and a shadow alpha of 0.5, a shape alpha of 100 gives 200 and then 100.
        // Inner shadows count what the shape leaves uncovered.
        const double opacity = shadow.alpha * std::min(255.0, shadow.strength * (inner ? 255 - alpha : alpha));
        shades[alpha] = (shadow.colour & RGB_MASK) | static_cast<QRgb>(std::clamp(roundHalfUp(opacity), 0, 255)) << 24;
    }
    return mapPixels(shape, Image::Kind::Transparent, [shades](QRgb pixel) { return shades[qAlpha(pixel)]; });
}

} // namespace

Layer innerShadow(const Layer& source, const Shadow& shadow) {
    Blur blur = shadow.blur;
    blur.passes = std::min(blur.passes, mostInnerPasses);
    const Layer shaded = blended(withoutAlpha(source), shade(blurredShape(source, blur, shadow.offset), shadow, true));
    // The shade was blended without regard to the source's alpha, which is put back here so that
    // the outline stays the same.
    return source.isOpaque() ? shaded : withChannel(shaded, Channel::Alpha, source, Channel::Alpha);
}

Layer outerShadow(const Layer& source, const Shadow& shadow) {
    return blended(shade(blurredShape(source, shadow.blur, shadow.offset), shadow, false), source);
}
