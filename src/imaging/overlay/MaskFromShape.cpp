#include "imaging/overlay/MaskFromShape.h"

#include "assets/Picture.h"
#include "raster/Blend.h"
#include "raster/Fill.h"
#include "raster/Painting.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<Layer> shapeWindow(QSize photo, const Picture& shape, double percent, bool centred) {
    const QSize own = shape.size();
    const double fit = std::min(double(photo.width()) / own.width(), double(photo.height()) / own.height());
    QRectF place({}, own * (fit * percent / 100));
    if (place.isEmpty())
        return std::nullopt;
    if (centred)
        place.moveCenter(QRectF({}, photo).center());
    return painted(photo, [&](QPainter& painter) { shape.paint(painter, place); });
}

std::optional<Layer> patternWindows(QSize photo, QSize shownAs, const Picture& pattern, double percent) {
    const double shownScale =
        (shownAs.height() > shownAs.width() ? shownAs.height() / 1920.0 : shownAs.width() / 2560.0) * percent * 1.25 /
        100;
    // The display copy's sides are cut to whole pixels, so it is not quite the photo in proportion: the pattern follows
    // the photo across and down on its own.
    const QSizeF scale(shownScale * (double(photo.width()) / shownAs.width()),
                       shownScale * (double(photo.height()) / shownAs.height()));
    const QSize own = pattern.size();
    const QSize tile(qRound(own.width() * scale.width()), qRound(own.height() * scale.height()));
    if (tile.isEmpty())
        return std::nullopt;
    if (!pattern.isVector())
        return tiled(pattern.image(), photo, scale);
    // Whole-pixel tiles would drift, and the saved picture would not show the motifs where the preview did.
    const double across = own.width() * scale.width() / tile.width();
    return tiled(pattern.image(tile), photo, QSizeF(across, across * scale.height() / scale.width()));
}

} // namespace

Image MaskFromShape(const Image& photo, const Picture& shape, const OverlayParams& params, const OverlayUse& use,
                    QSize shownAs) {
    if (shownAs.isEmpty())
        shownAs = photo.size();
    const std::optional<Layer> windows = use.isFill ? patternWindows(photo.size(), shownAs, shape, params.size)
                                                    : shapeWindow(photo.size(), shape, params.size, !use.solid);
    const Layer colour = solid(photo.size(), params.color);
    if (use.solid)
        return windows ? blended(colour, masked(photo, *windows)) : colour;
    const Layer mat = windows ? blended(colour, *windows, {Blend::Erase}) : colour;
    return blended(photo, mat, {.alpha = params.amount / 100});
}
