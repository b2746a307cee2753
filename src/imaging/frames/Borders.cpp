#include "imaging/frames/Borders.h"

#include "imaging/blocks/ImageUtils.h"
#include "imaging/frames/FrameEntry.h"
#include "imaging/frames/FrameParts.h"
#include "raster/Resample.h"
#include "raster/Shadow.h"

#include <QTransform>
#include <algorithm>

namespace {

QRectF centredIn(QSize canvas, QSizeF size) {
    return {QPointF(canvas.width() - size.width(), canvas.height() - size.height()) / 2, size};
}

/// The photo scaled into a box on a transparent canvas. The box may start between pixels, at no cost in sharpness.
Layer placedIn(const Image& photo, const QRectF& box, QSize canvas) {
    return placed(photo, {box.width() / photo.width(), 0, 0, box.height() / photo.height(), box.x(), box.y()}, canvas);
}

} // namespace

Image loadFrames(const Image& photo, const FrameEntry& row, double alpha) {
    const Layer picture = stretched(framePicture(row, row.rotateControl && photo.height() > photo.width()), photo.size());
    if (row.method == FrameMethod::Mask)
        return flattened(masked(photo, picture));
    return blended(flattened(photo), picture, {row.blendMode, alpha});
}

Image roundedCorner(const Image& photo, double radius) {
    const QRectF box = centredIn(photo.size(), photo.size() * 0.9);
    return flattened(RoundedCorner(placedIn(photo, box, photo.size()), box, radius));
}

Image zvDropShadow(const Image& photo, double blur) {
    const Image reduced = placedIn(photo, centredIn(photo.size(), photo.size() * 0.85), photo.size());
    return flattened(outerShadow(reduced, {.blur = {blur, blur, 3}, .strength = 1.5}));
}

Image basicBorder(const Image& photo, double amount, QRgb colour) {
    const QSizeF inner = QSizeF(photo.width() - amount, photo.height() - amount).expandedTo({1, 1});
    const QRectF box = centredIn(photo.size(), ImageUtils::fittedSize(photo.size(), inner));
    return flattened(placedIn(photo, box, photo.size()), colour);
}

Image squareFit(const Image& photo, QRgb colour) {
    const int side = std::min(photo.width(), photo.height());
    const QSize square(side, side);
    const QRectF box = centredIn(square, QSizeF(photo.size()).scaled(square, Qt::KeepAspectRatio));
    return flattened(placedIn(photo, box, square), colour);
}
