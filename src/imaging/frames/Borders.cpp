#include "imaging/frames/Borders.h"

#include "imaging/blocks/ImageUtils.h"
#include "imaging/frames/FrameEntry.h"
#include "imaging/frames/FrameParts.h"
#include "raster/Geometry.h"
#include "raster/Painting.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"
#include "raster/Shadow.h"

#include <QPainter>
#include <algorithm>

namespace {

/// The photo shrunk on its display copy, of `shown` pixels (none: the photo's own), by `factor` into a picture of
/// `reduced` pixels in the middle, on whole pixels: half of one would blur it, and a half pixel is dropped.
Placed centred(const Image& photo, QSizeF factor, QSize reduced, QSize shown, double scale) {
    shown = shown.isValid() ? shown : photo.size();
    const QPoint inset((shown.width() - reduced.width()) / 2, (shown.height() - reduced.height()) / 2);
    return shrunkAsShown(photo, factor, reduced, inset, scale);
}

/// The photo stretched by `factor` on its display copy, in the middle.
Placed centred(const Image& photo, double factor, QSize shown, double scale) {
    shown = shown.isValid() ? shown : photo.size();
    const QSize reduced = shown * factor;
    const QSizeF factors(double(reduced.width()) / shown.width(), double(reduced.height()) / shown.height());
    return centred(photo, factors, reduced, shown, scale);
}

/// The picture where it lies on a transparent canvas of the photo's size.
Layer onCanvas(const Placed& placed, const Image& photo) {
    return window(placed.picture, {-placed.at, photo.size()});
}

/// The box that the border leaves for the photo.
QSizeF inside(QSize photo, double amount) {
    return QSizeF(photo.width() - amount, photo.height() - amount).expandedTo({1, 1});
}

} // namespace

Image loadFrames(const Image& photo, const FrameEntry& row, double alpha) {
    const Layer picture =
        stretched(framePicture(row, row.rotateControl && photo.height() > photo.width()), photo.size());
    if (row.method == FrameMethod::Mask)
        return flattened(masked(photo, picture));
    return blended(flattened(photo), picture, {row.blendMode, alpha});
}

Image roundedCorner(const Image& photo, double radius, QSize shown, double scale) {
    Placed reduced = centred(photo, roundedScale, shown, scale);
    reduced.picture = RoundedCorner(reduced.picture, radius);
    return flattened(onCanvas(reduced, photo));
}

Image zvDropShadow(const Image& photo, double blur, QSize shown, double scale) {
    const Layer reduced = onCanvas(centred(photo, dropShadowScale, shown, scale), photo);
    const Blur spread{.x = blur, .y = blur, .passes = 3, .widest = widestBlur * scale};
    return flattened(outerShadow(reduced, {.blur = spread, .strength = 1.5}));
}

Image basicBorder(const Image& photo, double amount, QRgb colour, QSize shown, double scale) {
    shown = shown.isValid() ? shown : photo.size();
    const QSizeF box = inside(shown, amount / scale);
    const double factor = ImageUtils::fitScale(shown, box);
    const Placed reduced = centred(photo, {factor, factor}, ImageUtils::fittedSize(shown, box), shown, scale);
    return flattened(onCanvas(reduced, photo), colour);
}

Image squareFit(const Image& photo, QRgb colour, QSizeF whole) {
    whole = whole.isValid() ? whole : QSizeF(photo.size());
    const double longer = std::max(whole.width(), whole.height());
    const double factor = std::min(whole.width(), whole.height()) / longer;
    // The square's side rounded to whole pixels: on a display copy whose shorter side the fit cut short, a pixel
    // longer than that side, so that the preview holds the saved square and keeps its scale when shown in its place.
    const int side = roundHalfUp(std::min(whole.width(), whole.height()));
    const QPointF bars((longer - whole.width()) / 2, (longer - whole.height()) / 2);
    // The photo's edges seldom fall on a pixel's edge and are drawn to a part of one. On a display copy the copy's
    // last pixels continue into what the fit cut from it, up to the photo's edge.
    const Image covered = painted(
        {side, side}, [&](QPainter& painter) { painter.fillRect(QRectF(bars * factor, whole * factor), Qt::black); });
    const QRectF part(-bars, QSizeF(side, side) / factor);
    return flattened(masked(stretched(photo, {side, side}, part), covered), colour);
}

double basicBorderScale(QSize photo, double amount) {
    return ImageUtils::fitScale(photo, inside(photo, amount));
}

double squareFitScale(QSize photo) {
    return static_cast<double>(std::min(photo.width(), photo.height())) / std::max(photo.width(), photo.height());
}
