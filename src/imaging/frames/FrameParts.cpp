#include "imaging/frames/FrameParts.h"

#include "assets/AssetRegistry.h"
#include "imaging/blocks/RecentPictures.h"
#include "imaging/frames/FrameEntry.h"
#include "raster/Geometry.h"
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

Layer RoundedCorner(const Layer& source, const QRectF& box, double radius) {
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    const QRectF centres = box.adjusted(radius, radius, -radius, -radius);
    const auto beyond = [](int pixel, double low, double high) { return std::max(low - pixel - 0.5, pixel + 0.5 - high); };

    return {source.size(), Image::Kind::Transparent, [=, width = source.width(), read = source.reader()](int y, QRgb* buffer) {
        const QRgb* row = read(y, buffer);
        const double dy = beyond(y, centres.top(), centres.bottom());
        if (dy <= 0)
            return row;
        for (int x = 0; x < width; ++x) {
            const double dx = beyond(x, centres.left(), centres.right());
            const double cover = dx <= 0 ? 1 : std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            buffer[x] = (row[x] & RGB_MASK) | QRgb(roundHalfUp(qAlpha(row[x]) * cover)) << 24;
        }
        return static_cast<const QRgb*>(buffer);
    }};
}
