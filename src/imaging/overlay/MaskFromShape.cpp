#include "imaging/overlay/MaskFromShape.h"

#include "assets/Picture.h"
#include "raster/Blend.h"
#include "raster/Fill.h"
#include "raster/Painting.h"

#include <algorithm>
#include <optional>

namespace {

/// The shape is fitted into the display copy, and centred on it, and that place is drawn at the copy's scale, as a size
/// in pixels is; so the saved shape lies on what the preview's lay on. Fitted into the photo itself it would lie up to
/// a pixel of the display copy elsewhere where the fit cut the copy's sides to whole pixels.
std::optional<Layer> shapeWindow(QSize photo, const DisplayFit& shownAs, const Picture& shape, double percent,
                                 bool centred) {
    const QSize own = shape.size();
    const QSize shown = shownAs.size;
    const double fit = std::min(double(shown.width()) / own.width(), double(shown.height()) / own.height());
    QRectF place({}, own * (fit * percent / 100));
    if (place.isEmpty())
        return std::nullopt;
    if (centred)
        place.moveCenter(QRectF({}, shown).center());
    const double scale = shownAs.scaleOf(photo);
    place = QRectF(place.topLeft() * scale, place.size() * scale);
    return painted(photo, [&](QPainter& painter) { shape.paint(painter, place); });
}

/// The pattern is sized on the display copy and drawn at the copy's scale, across and down alike, so that the saved
/// picture repeats it where the preview did.
std::optional<Layer> patternWindows(QSize photo, const DisplayFit& shownAs, const Picture& pattern, double percent) {
    const QSize shown = shownAs.size;
    const double shownScale =
        (shown.height() > shown.width() ? shown.height() / 1920.0 : shown.width() / 2560.0) * percent * 1.25 / 100;
    const double scale = shownScale * shownAs.scaleOf(photo);
    const QSize own = pattern.size();
    const QSize tile(qRound(own.width() * scale), qRound(own.height() * scale));
    if (tile.isEmpty())
        return std::nullopt;
    if (!pattern.isVector())
        return tiled(pattern.image(), photo, scale);
    // Whole-pixel tiles would drift, and the saved picture would not show the motifs where the preview did.
    return tiled(pattern.image(tile), photo,
                 QSizeF(own.width() * scale / tile.width(), own.height() * scale / tile.height()));
}

} // namespace

Image MaskFromShape(const Image& photo, const Picture& shape, const OverlayParams& params, const OverlayUse& use,
                    DisplayFit shownAs) {
    if (shownAs.size.isEmpty())
        shownAs = {photo.size(), photo.size(), 1};
    const std::optional<Layer> windows = use.isFill
                                             ? patternWindows(photo.size(), shownAs, shape, params.size)
                                             : shapeWindow(photo.size(), shownAs, shape, params.size, !use.solid);
    const Layer colour = solid(photo.size(), params.color);
    if (use.solid)
        return windows ? blended(colour, masked(photo, *windows)) : colour;
    const Layer mat = windows ? blended(colour, *windows, {Blend::Erase}) : colour;
    return blended(photo, mat, {.alpha = params.amount / 100});
}
