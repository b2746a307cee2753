/*
 * Works out where a photo lies in its cell from a scale, an optional pinched zoom and an optional
 * pan. During a gesture panned and pinched only compute rectangles, which the caller holds; endPan
 * and endPinch turn the last one into stored values. The pan is kept as a share of the shown size,
 * and photoRect clamps it anew, so it stays usable when the cell or the zoom changes.
 */
#include "collage/model/TemplateChild.h"

#include "raster/Geometry.h"

#include <QPainterPath>
#include <algorithm>

namespace {

/// Rounding must not count as a bare strip.
constexpr double tolerance = 1e-6;

double shorterSide(QSizeF size) {
    return std::min(size.width(), size.height());
}

/// How far a photo that starts at `start` goes along one axis when the finger moves by `move`: as far as it covers the
/// cell from `cellStart` to `cellEnd`. One that covers it nowhere goes as far as it bares no more of it.
double panAlong(double start, double length, double cellStart, double cellEnd, double move) {
    const double low = std::min(cellStart, cellEnd - length);
    const double high = std::max(cellStart, cellEnd - length);
    // With a cell from 0 to 100 and a photo of length 150 that starts at -20, a move of 40 is cut
    // to 20, where the left edges meet. Taking start into the bounds keeps a photo that already
    // lies beyond them from jumping.
    return std::clamp(start + move, std::min(start, low), std::max(start, high)) - start;
}

QRectF scaledAbout(const QRectF& rect, QPointF centre, double factor) {
    return {centre + (rect.topLeft() - centre) * factor, rect.size() * factor};
}

} // namespace

void TemplateChild::layOut(const QRectF& rect, double roundness, double gap) {
    m_rect = rect;
    m_roundness = roundness;
    m_gap = gap;
    refit();
}

double TemplateChild::cornerRadius() const {
    return m_roundness * shorterSide(m_rect.size()) / 2;
}

QPainterPath TemplateChild::outline() const {
    QPainterPath path;
    path.addRoundedRect(m_rect, cornerRadius(), cornerRadius());
    return path;
}

QRectF TemplateChild::photoRect() const {
    const QSizeF size = shownSize();
    if (m_pan)
        return {covering(m_rect.topLeft() + QPointF(m_pan->x() * size.width(), m_pan->y() * size.height())), size};
    return {m_rect.center() - QPointF(size.width(), size.height()) / 2, size};
}

void TemplateChild::addItem(CellPhoto photo) {
    m_photo = std::move(photo);
    fitAfresh();
}

void TemplateChild::removeBitmap() {
    m_photo.reset();
    m_pan.reset();
}

void TemplateChild::rotater() {
    if (!m_photo)
        return;
    // Released pixels need no turn here: quarterTurns is applied when reBackupBitmapData gets them
    // from the file. The size must turn even so, since the placement is computed from it.
    if (!m_photo->pixels.isNull())
        m_photo->pixels = reoriented(m_photo->pixels, {.quarterTurns = 1});
    m_photo->quarterTurns = (m_photo->quarterTurns + 1) % 4;
    m_photo->size.transpose();
    m_pan.reset();
    // The sides have changed places, so a scale that covered may not any more: a 400 x 300 photo
    // that fills its cell at scale 1 needs 4/3 once turned.
    if (showsPhoto() && m_scale < coverScale(m_rect.size()))
        refit();
}

void TemplateChild::backupAndDisposeBitmap() {
    if (m_photo && !m_photo->bitmapDataPath.isEmpty())
        m_photo->pixels = {};
}

void TemplateChild::reBackupBitmapData(const Image& fromFile) {
    if (!m_photo)
        return;
    m_photo->pixels = reoriented(fromFile, {.quarterTurns = m_photo->quarterTurns});
    const QSize size = m_photo->pixels.size();
    if (std::exchange(m_photo->size, size) != size)
        fitAfresh();
}

TemplateChild::Pan TemplateChild::panned(const QRectF& photo, QPointF step) const {
    const QPointF moved(panAlong(photo.left(), photo.width(), m_rect.left(), m_rect.right(), step.x()),
                        panAlong(photo.top(), photo.height(), m_rect.top(), m_rect.bottom(), step.y()));
    return {photo.translated(moved), step - moved};
}

QRectF TemplateChild::pinched(const QRectF& photo, double factor) const {
    // Only enlarging is refused, so a photo over the limit can still be pinched smaller. A step
    // that would pass the limit is dropped whole, not shortened.
    const bool isTooLarge = factor > 1 && shorterSide(photo.size()) * factor > MAX_PINCHED_SIZE;
    return isTooLarge ? photo : scaledAbout(photo, m_rect.center(), factor);
}

void TemplateChild::endPan(const QRectF& photo) {
    // The rectangle is brought to the cell's own zoom about the cell's centre before its corner is
    // stored. An empty one would divide by zero.
    if (!photo.isEmpty())
        rememberPan(scaledAbout(photo, m_rect.center(), shownSize().width() / photo.width()).topLeft());
}

void TemplateChild::endPinch(const QRectF& photo) {
    if (!m_photo || photo.isEmpty())
        return;
    const double pinchedScale = photo.width() / m_photo->size.width();
    const double maxScaleRatio = MAX_CHILD_IMAGE_SCALE_SIZE / shorterSide(m_photo->size);
    // Covering the cell comes before the size limit. A photo with a shorter side of 1000 is
    // limited to 1.55, but if its cell needs 1.6 to be covered, it gets 1.6.
    m_scale = std::max(coverScale(m_rect.size()), std::min(pinchedScale, maxScaleRatio));
    m_currentScaleValue = m_scale;
    // Without a pan the photo stays centred, as a pinch scales about the cell's centre.
    if (m_pan)
        rememberPan(scaledAbout(photo, m_rect.center(), m_scale / pinchedScale).topLeft());
}

double TemplateChild::coverScale(QSizeF box) const {
    return std::max(box.width() / m_photo->size.width(), box.height() / m_photo->size.height());
}

void TemplateChild::fitAfresh() {
    m_currentScaleValue.reset();
    refit();
}

void TemplateChild::refit() {
    if (!showsPhoto())
        return;
    m_scale = m_currentScaleValue.value_or(coverScale(m_rect.size()));
    // A kept zoom that falls short grows to cover a box that is larger than the cell by all that was missing.
    const QSizeF missing = m_rect.size() - shownSize();
    // With a gap of 10, a photo shown at 90 x 120 in a 100 x 100 cell misses 10 in width, so the
    // shortfall is 20 and the box to cover is 120 x 120. m_currentScaleValue is left as it was, so
    // the pinched zoom returns once it covers the cell again.
    double shortfall = 0;
    for (const double side : {missing.width(), missing.height()})
        shortfall += side > tolerance ? side + m_gap : 0;
    if (shortfall > 0)
        m_scale = coverScale(m_rect.size() + QSizeF(shortfall, shortfall));
}

void TemplateChild::rememberPan(QPointF topLeft) {
    const QSizeF size = shownSize();
    if (size.isEmpty())
        return;
    const QPointF offset = covering(topLeft) - m_rect.topLeft();
    m_pan = QPointF(offset.x() / size.width(), offset.y() / size.height());
}

QPointF TemplateChild::covering(QPointF topLeft) const {
    const QSizeF size = shownSize();
    // For a cell from 0 to 100 and a shown width of 150, the left edge is held between -50 and 0.
    // If the photo is narrower than the cell, the outer min still keeps its left edge from lying
    // inside.
    return {std::min(m_rect.left(), std::max(topLeft.x(), m_rect.right() - size.width())),
            std::min(m_rect.top(), std::max(topLeft.y(), m_rect.bottom() - size.height()))};
}

QSizeF TemplateChild::shownSize() const {
    return m_photo ? QSizeF(m_photo->size) * m_scale : QSizeF(0, 0);
}
