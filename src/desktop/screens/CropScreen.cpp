/*
 * Shows a photo inside the screen's margins, lets the user move or resize a box on it and writes
 * the boxed part to the target. The constructor reads a screen-sized preview in the background;
 * showPreview then sets the frame, from which setSquare derives the box. A gesture is one press,
 * which records the starting state, and then calls of dragTo measured against that record.
 * Confirming reads the photo again at full size, so the preview's resolution does not limit the
 * result.
 */
#include "desktop/screens/CropScreen.h"

#include "desktop/Background.h"
#include "desktop/pictures/PhotoReader.h"
#include "desktop/pictures/PhotoWriter.h"
#include "platform/Files.h"

#include <QImageReader>
#include <QLineF>

namespace {

// In design pixels.
constexpr int sideMargin = 36;
constexpr int topMargin = 130;
constexpr int bottomMargin = 230;
constexpr int cornerReach = 64;
constexpr int smallestSide = 80;

QPointF cornerOf(const QRectF& box, QPoint corner) {
    return {corner.x() < 0 ? box.left() : box.right(), corner.y() < 0 ? box.top() : box.bottom()};
}

// The largest rectangle of that shape: 1:1 in an area of 600 x 800 gives 600 x 600.
QRectF centredIn(const QRectF& area, QSizeF shape) {
    QRectF fitted({}, shape.scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    return fitted;
}

/// `part` is in fractions of the photo's sides.
QImage cropped(const QImage& photo, const QRectF& part, bool isSquare) {
    QSize size = QSizeF(part.width() * photo.width(), part.height() * photo.height()).toSize().expandedTo({1, 1});
    // Rounding can leave the sides a pixel apart; 601 x 600 becomes 600 x 600.
    if (isSquare)
        size = size.boundedTo(size.transposed());
    // Position and size are rounded separately and may overshoot together. For the right half of a
    // photo 101 wide, both round to 51, so the position is pulled back to 50; otherwise copy would
    // add blank pixels.
    return photo.copy(std::min(qRound(part.x() * photo.width()), photo.width() - size.width()),
                      std::min(qRound(part.y() * photo.height()), photo.height() - size.height()), size.width(),
                      size.height());
}

} // namespace

CropScreen::CropScreen(Stage& stage, QString photo, QString target, IosPhotoPicker::Options options)
    : DeviceScreen(stage, "CropView"), m_photo(std::move(photo)), m_target(std::move(target)),
      m_options(std::move(options)) {
    const QSize screen(stage.gLength().applicationWidth, stage.gLength().applicationHeight);
    const auto read = [photo = m_photo, screen] {
        return StatusEvent{.code = Status::ok, .image = readPhoto(photo, screen)};
    };
    inBackground(*this, read, [this](const StatusEvent& result) {
        // The application has words for a photo that cannot be read, so such a file goes to it as it is.
        if (result.isOk())
            showPreview(result.image);
        else
            finish({Status::ok, m_photo});
    });
}

QString CropScreen::helpText() const {
    return m_options.cropHelp ? m_options.cropHelpText + '\n' + m_options.moveHelpText : QString();
}

void CropScreen::setSquare(bool isSquare) {
    // Before the preview arrives the frame is empty and so is the box, but the choice is kept and
    // showPreview applies it.
    m_isSquare = isSquare;
    m_box = isSquare ? centredIn(m_frame, {1, 1}) : m_frame;
    emit boxChanged();
}

void CropScreen::press(QPointF point) {
    const QPoint corner(point.x() < m_box.center().x() ? -1 : 1, point.y() < m_box.center().y() ? -1 : 1);
    // The cap leaves room to grab the middle of a small box: at 100 x 100 the reach is at most 50,
    // while the centre lies about 71 from a corner.
    const double reach = std::min<double>(stage().gLength().w(cornerReach), (m_box.width() + m_box.height()) / 4);
    m_drag = {point, m_box, QLineF(point, cornerOf(m_box, corner)).length() < reach ? corner : QPoint()};
}

void CropScreen::dragTo(QPointF point) {
    // Measured from the start of the drag, not from the last point, so a box stopped at the edge
    // follows the pointer again once it comes back.
    const QPointF offset = point - m_drag.start;
    m_box = m_drag.corner.isNull() ? moved(offset) : resized(offset);
    emit boxChanged();
}

void CropScreen::confirm() {
    // Fractions carry the box over to the full photo: 60 pixels into a frame 600 wide is 0.1, or
    // pixel 400 of 4000.
    const QRectF part((m_box.x() - m_frame.x()) / m_frame.width(), (m_box.y() - m_frame.y()) / m_frame.height(),
                      m_box.width() / m_frame.width(), m_box.height() / m_frame.height());
    finishWith([photo = m_photo, target = m_target, part, isWhole = m_box == m_frame, isSquare = m_isSquare] {
        // An untouched JPEG is copied byte for byte, which avoids a second lossy encoding.
        const bool staysAsItIs = isWhole && !isSquare && QImageReader::imageFormat(photo) == "jpeg";
        replaceFile(target, staysAsItIs ? contentsOf(photo) : jpegOf(cropped(readPhoto(photo), part, isSquare)));
        return StatusEvent{Status::ok, target};
    });
}

void CropScreen::showPreview(const QImage& preview) {
    const PublicVarsList& metrics = stage().gLength();
    const QRect room =
        QRect(0, 0, metrics.applicationWidth, metrics.applicationHeight) -
        QMargins(metrics.w(sideMargin), metrics.v(topMargin), metrics.w(sideMargin), metrics.v(bottomMargin));
    m_preview = Image::fromQImage(preview);
    // The frame must be set before setSquare, which fits the box into it.
    m_frame = centredIn(room, preview.size());
    emit previewChanged();
    setSquare(m_isSquare);
}

QRectF CropScreen::moved(QPointF offset) const {
    const QRectF& box = m_drag.box;
    // With the frame's left at 40 and the box's at 100, a drag of -90 is held to -60.
    return box.translated(qMax(m_frame.left() - box.left(), qMin(offset.x(), m_frame.right() - box.right())),
                          qMax(m_frame.top() - box.top(), qMin(offset.y(), m_frame.bottom() - box.bottom())));
}

QRectF CropScreen::resized(QPointF offset) const {
    const QPoint sign = m_drag.corner;
    const QPointF anchor = cornerOf(m_drag.box, -sign);
    const QPointF farthest = cornerOf(m_frame, sign) - anchor;
    const double smallest = stage().gLength().w(smallestSide);
    // The sign makes an outward drag count as growth at any corner: pulling a left corner by -20
    // adds 20. The frame's limit comes last and so wins over the smallest side.
    QSizeF size = (m_drag.box.size() + QSizeF(offset.x() * sign.x(), offset.y() * sign.y()))
                      .expandedTo({smallest, smallest})
                      .boundedTo({std::abs(farthest.x()), std::abs(farthest.y())});
    if (m_isSquare)
        size = size.boundedTo(size.transposed());
    // Left and top corners give negative sizes from the anchor; normalized turns them into a
    // proper rectangle.
    return QRectF(anchor, QSizeF(size.width() * sign.x(), size.height() * sign.y())).normalized();
}
