/*
 * Keeps a crop box inside a picture and cuts the same part out of the full-size photo. After open
 * has set the picture's size, press notes the box and what was taken hold of, and dragTo works out
 * a new box from that note. Presets and drags both end in setBox, which keeps the box within the
 * picture and tells the view.
 */
#include "editor/tools/CropTool.h"

#include "raster/Blend.h"
#include "raster/Geometry.h"
#include "raster/Rounding.h"

namespace {

constexpr double smallestSide = 70;

QPointF cornerOf(const QRectF& box, QPoint corner) {
    return {corner.x() < 0 ? box.left() : box.right(), corner.y() < 0 ? box.top() : box.bottom()};
}

double draggedSide(double atPress, double growth, double room) {
    const double wanted = roundHalfUp(atPress + growth);
    // The room has the last word. A box already under the smallest side keeps its size instead of
    // jumping: 50 pulled inwards stays 50, while 200 stops at 70.
    return std::min(room, std::max(wanted, std::min(smallestSide, atPress)));
}

QSizeF wholePixels(QSizeF size) {
    return QSize(roundHalfUp(size.width()), roundHalfUp(size.height())).expandedTo({1, 1});
}

} // namespace

void CropTool::open(QSize picture) {
    m_picture = picture;
    m_aspRatio.reset();
    m_hold.reset();
    setBox({QPointF(picture.width(), picture.height()) / 4, wholePixels(QSizeF(picture) / 2)});
    // Copied after setBox, so that hasChosenCut compares with the box as it was really placed.
    m_openedBox = m_box;
}

void CropTool::calculateboxSize(const QString& id, double ratio) {
    // The size is saved only when coming from the free preset, so going through several shapes and
    // back to free restores it.
    if (!m_aspRatio)
        m_freeSize = m_box.size();
    m_aspRatio = id == "free" ? std::nullopt : std::optional(id == "square" ? 1 : ratio);
    m_hold.reset();

    const QSizeF size = wholePixels(m_aspRatio ? shapedWithin(m_picture) : m_freeSize);
    const QSizeF margin = (m_picture - size) / 2;
    setBox({QPoint(roundHalfUp(margin.width()), roundHalfUp(margin.height())), size});
}

bool CropTool::press(QPointF point) {
    // The handles of a small box overlap; the nearest one wins.
    const QPoint corner(point.x() < m_box.center().x() ? -1 : 1, point.y() < m_box.center().y() ? -1 : 1);
    const QPointF away = point - cornerOf(m_box, corner);
    m_hold.reset();
    if (std::abs(away.x()) <= handleReach && std::abs(away.y()) <= handleReach)
        m_hold = {point, m_box, corner};
    else if (m_box.contains(point))
        m_hold = {point, m_box, std::nullopt};
    return m_hold.has_value();
}

void CropTool::dragTo(QPointF point) {
    if (!m_hold)
        return;
    // The offset counts from the press and applies to the box of that moment, so rounding does not
    // add up over a drag.
    const QPointF offset = point - m_hold->pressedAt;
    setBox(m_hold->corner ? resized(m_hold->box, *m_hold->corner, offset) : m_hold->box.translated(offset));
}

// The same scale across and down keeps a square box square: the fit cut the picture's sides to whole pixels, so their
// ratios to the photo's differ.
Image CropTool::cut(const Image& photo, double scale) const {
    const auto onPhoto = [scale](double length) { return roundHalfUp(length * scale); };
    // At scale 2.5, a box at 1 and 3 wide gives 3 and 8, one too many for a photo 10 wide, so the
    // corner moves back to 2.
    const QSize size =
        QSize(onPhoto(m_box.width()), onPhoto(m_box.height())).boundedTo(photo.size()).expandedTo({1, 1});
    // The corner and the size may both have been rounded up.
    const QPoint corner(std::min(onPhoto(m_box.x()), photo.width() - size.width()),
                        std::min(onPhoto(m_box.y()), photo.height() - size.height()));
    return flattened(window(photo, {corner, size}));
}

QRectF CropTool::resized(const QRectF& box, QPoint corner, QPointF offset) const {
    const QPointF fixed = cornerOf(box, -corner);
    const QPointF room = cornerOf(QRectF({}, m_picture), corner) - fixed;
    const QSizeF size = shapedWithin({draggedSide(box.width(), corner.x() * offset.x(), std::abs(room.x())),
                                      draggedSide(box.height(), corner.y() * offset.y(), std::abs(room.y()))});
    // The opposite corner stays put. For a left or top handle the size is negative, and normalized
    // turns it round: a right edge at 300 and a width of 220 put the left edge at 80.
    return QRectF(fixed, QSizeF(corner.x() * size.width(), corner.y() * size.height())).normalized();
}

QSizeF CropTool::shapedWithin(QSizeF room) const {
    if (!m_aspRatio)
        return room;
    const QSizeF landscape(*m_aspRatio, 1);
    // With a ratio of 1.5, a room of 300 by 400 is upright and gives about 267 by 400.
    return (room.width() >= room.height() ? landscape : landscape.transposed()).scaled(room, Qt::KeepAspectRatio);
}

void CropTool::setBox(QRectF box) {
    box.moveTo(std::max(0.0, std::min(box.x(), m_picture.width() - box.width())),
               std::max(0.0, std::min(box.y(), m_picture.height() - box.height())));
    m_box = box;
    emit changed();
}
