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

/// The picture in the middle of a transparent canvas, on whole pixels: half of one would blur it. The pixels are those
/// of the display copy, which `scale` of the canvas's make one of, so that the photo lies where its preview had it.
Layer centred(const Layer& picture, QSize canvas, double scale) {
    const auto offset = [scale](int inside, int outside) {
        // A half pixel on the display copy is dropped.
        const int shown = (roundHalfUp(inside / scale) - roundHalfUp(outside / scale)) / 2;
        return roundHalfUp(shown * scale);
    };
    const QPoint corner(offset(picture.width(), canvas.width()), offset(picture.height(), canvas.height()));
    return window(picture, {corner, canvas});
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

Image roundedCorner(const Image& photo, double radius, double scale) {
    const Layer reduced = RoundedCorner(stretched(photo, photo.size() * roundedScale), radius);
    return flattened(centred(reduced, photo.size(), scale));
}

Image zvDropShadow(const Image& photo, double blur, double scale) {
    const Image reduced = stretched(photo, photo.size() * dropShadowScale);
    const Blur spread{.x = blur, .y = blur, .passes = 3, .widest = widestBlur * scale};
    return flattened(outerShadow(centred(reduced, photo.size(), scale), {.blur = spread, .strength = 1.5}));
}

Image basicBorder(const Image& photo, double amount, QRgb colour, double scale) {
    return flattened(centred(ImageUtils::matrixResizeImage(photo, inside(photo.size(), amount)), photo.size(), scale),
                     colour);
}

Image squareFit(const Image& photo, QRgb colour) {
    const int side = std::min(photo.width(), photo.height());
    const int longer = std::max(photo.width(), photo.height());
    const QSize square(side, side);
    const QPointF bars((longer - photo.width()) / 2.0, (longer - photo.height()) / 2.0);
    const double scale = squareFitScale(photo.size());
    // The photo's edges seldom fall between two pixels.
    const Image covered = painted(square, [&](QPainter& painter) {
        painter.fillRect(QRectF(bars * scale, QSizeF(photo.size()) * scale), Qt::black);
    });
    return flattened(masked(stretched(photo, square, {-bars, QSizeF(longer, longer)}), covered), colour);
}

double basicBorderScale(QSize photo, double amount) {
    return ImageUtils::fitScale(photo, inside(photo, amount));
}

double squareFitScale(QSize photo) {
    return static_cast<double>(std::min(photo.width(), photo.height())) / std::max(photo.width(), photo.height());
}
