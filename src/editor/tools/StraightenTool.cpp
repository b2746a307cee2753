#include "editor/tools/StraightenTool.h"

#include "imaging/blocks/ImageUtils.h"
#include "raster/Blend.h"
#include "raster/Resample.h"
#include "raster/Rounding.h"

#include <QTransform>

namespace {

/// A turned picture's outermost pixels are blended with what lies behind it.
constexpr QSizeF softEdges(2, 2);

/// The largest rectangle of the frame's proportions, around the origin, whose upper corners the turned frame holds.
QSizeF largestRectangle(QSize frame, double degrees) {
    const QRectF upright(QPoint(-frame.width() / 2, -frame.height() / 2), frame);
    const QTransform turnBack = QTransform().rotate(-degrees);
    double share = 1;
    for (const int side : {-1, 1}) {
        const QPointF corner = turnBack.map(QPointF(side * frame.width(), -frame.height()) / 2);
        if (corner.x() != 0)
            share = std::min(share, (corner.x() < 0 ? upright.left() : upright.right()) / corner.x());
        if (corner.y() < 0)
            share = std::min(share, upright.top() / corner.y());
    }
    return QSizeF(frame) * share;
}

/// The scale, at most 1, at which a centred upright window lies inside the turned frame.
double scaleInside(QSizeF window, QSizeF frame, double degrees) {
    const QSizeF needed = QTransform().rotate(degrees).mapRect(QRectF({}, window)).size();
    return std::min({1.0, frame.width() / needed.width(), frame.height() / needed.height()});
}

QSize wholePixels(double width, double height) {
    return QSize(roundHalfUp(width), roundHalfUp(height)).expandedTo({1, 1});
}

} // namespace

void StraightenTool::open(const Image& picture) {
    m_picture = picture;
    emit opened();
    straighten_changed(0);
}

void StraightenTool::straighten_changed(double degrees) {
    const QSizeF rect = largestRectangle(m_picture.size(), degrees);
    const QPoint corner(roundHalfUp(m_picture.width() / 2.0) - roundHalfUp(rect.width() / 2),
                        roundHalfUp(m_picture.height() / 2.0) - roundHalfUp(rect.height() / 2));
    m_degrees = degrees;
    m_quzomask = {corner, wholePixels(rect.width(), rect.height())};
    emit changed();
}

Image StraightenTool::cut(const Image& photo, double pixelScale) const {
    if (m_degrees == 0)
        return flattened(photo);
    const QSize window = wholePixels(m_quzomask.width() * pixelScale, m_quzomask.height() * pixelScale);
    const double fit = ImageUtils::fitScale(window, photo.size());
    const QSize result = QSize(window.width() * fit, window.height() * fit).expandedTo({1, 1});
    // The mask was rounded at display size, which is enough for the window's corners to pass the photo's edges.
    const double shrink = scaleInside(window, (photo.size() - softEdges).expandedTo({0.5, 0.5}), m_degrees);
    const double scale = fit / shrink;

    QTransform placement = QTransform::fromTranslate(result.width() / 2.0, result.height() / 2.0);
    placement.scale(scale, scale).rotate(m_degrees).translate(-photo.width() / 2.0, -photo.height() / 2.0);
    return flattened(placed(photo, placement, result));
}
