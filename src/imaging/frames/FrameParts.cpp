/*
 * Supplies the parts that frame code combines: stock pictures, inner shadows, rounded corners, and
 * a photo resampled onto whole pixels. `postage` takes the picture from `shrunkAsShown`, recesses
 * it, and lays it on the `polaroidTex1` paper at the position returned with it.
 */
#include "imaging/frames/FrameParts.h"

#include "assets/AssetRegistry.h"
#include "imaging/blocks/RecentPictures.h"
#include "imaging/frames/FrameEntry.h"
#include "raster/Geometry.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"
#include "raster/Shadow.h"

#include <algorithm>

Image framePicture(const FrameEntry& row, bool turned) {
    const Image picture = recentPicture(ResourceClass, row.url);
    return turned ? reoriented(picture, {.quarterTurns = 1}) : picture;
}

Image polaroidTex1() {
    return recentPicture(EffectTextures, "polaroidTex1");
}

Layer recessed(const Layer& source, double blur, double alpha, QRgb colour) {
    return innerShadow(source, {.colour = colour, .alpha = alpha, .blur = {blur, blur, 10}, .strength = 1.2});
}

Placed shrunkAsShown(const Image& photo, QSizeF factor, QSize reduced, QPoint inset, double scale) {
    struct Side {
        int at;
        int length;
        double from;
        double taken;
    };
    // Both ends are rounded, not the length, so each edge lands on its nearest pixel. With start
    // 3, length 10, scale 1.1 and factor 0.5, the side runs from 3 to 14 and `from` is (3 - 3.3) /
    // 0.5 = -0.6; it is negative whenever the start rounds down.
    const auto along = [scale](int start, int length, double factor) {
        const int at = roundHalfUp(start * scale);
        const int end = roundHalfUp((start + length) * scale);
        const int kept = std::max(end - at, 1);
        return Side{at, kept, (at - start * scale) / factor, kept / factor};
    };
    const Side x = along(inset.x(), reduced.width(), factor.width());
    const Side y = along(inset.y(), reduced.height(), factor.height());
    return {stretched(photo, {x.length, y.length}, QRectF(x.from, y.from, x.taken, y.taken)), {x.at, y.at}};
}

Layer RoundedCorner(const Layer& source, double radius) {
    const QSize size = source.size();
    // A larger radius would make the arcs of opposite corners overlap.
    radius = std::min({radius, size.width() / 2.0, size.height() / 2.0});
    const auto rounded = [=, read = source.reader()](int y, QRgb* buffer) -> const QRgb* {
        const QRgb* row = read(y, buffer);
        const double dy = radius - 0.5 - std::min(y, size.height() - 1 - y);
        if (dy <= 0)
            return row;
        for (int x = 0; x < size.width(); ++x) {
            const double dx = radius - 0.5 - std::min(x, size.width() - 1 - x);
            // The edge fades over one pixel across the arc. With radius 10, the pixel at (2, 3)
            // lies 9.92 from the arc's centre and keeps 0.58 of its alpha.
            const double cover = dx <= 0 ? 1 : std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            buffer[x] = (row[x] & RGB_MASK) | QRgb(roundHalfUp(qAlpha(row[x]) * cover)) << 24;
        }
        return buffer;
    };
    return {size, Image::Kind::Transparent, rounded};
}
