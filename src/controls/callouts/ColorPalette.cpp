#include "controls/callouts/ColorPalette.h"

#include "controls/StageOf.h"

#include <algorithm>
#include <limits>

namespace {

constexpr QSize designSize{441, 169};
constexpr int frameMs = 16;

/// The colour at a point of the design: a column of greys, then the hues, which end where a drag stops taking colours.
QRgb paletteColor(double x, double y) {
    constexpr double firstHue = 44;
    constexpr double lastHue = 420;
    // Pure white, pure hues and pure black each get a band that a finger can hit. White and black are deeper than half
    // the marker, so that the marker can stand on them wholly inside the palette.
    constexpr double band = 8;
    constexpr double edgeBand = 24;
    constexpr double ramp = (designSize.height() - 2 * edgeBand - band) / 2;
    const auto along = [](double position, double length) { return std::clamp(position / length, 0.0, 1.0); };

    const double darkness = (along(y - edgeBand, ramp) + along(y - edgeBand - ramp - band, ramp)) / 2;
    const double hue = std::fmod(along(x - firstHue, lastHue - firstHue), 1.0);
    return QColor::fromHslF(static_cast<float>(hue), x < firstHue ? 0 : 1, static_cast<float>(1 - darkness)).rgb();
}

QImage paletteImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const double scale = static_cast<double>(designSize.width()) / size.width();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, paletteColor((x + 0.5) * scale, (y + 0.5) * scale));
    }
    return image;
}

/// Where a marker of this size, wholly inside the image, stands on the colour nearest to the colour; of several such
/// places, the one nearest to the middle.
QPointF placeOf(const QImage& image, QColor colour, int markerSize) {
    const auto distance = [&](QRgb pixel) {
        const int red = qRed(pixel) - colour.red();
        const int green = qGreen(pixel) - colour.green();
        const int blue = qBlue(pixel) - colour.blue();
        return red * red + green * green + blue * blue;
    };
    const QPointF middle = QRectF(image.rect()).center();
    const QRectF inside =
        QRectF(image.rect()).adjusted(markerSize / 2.0, markerSize / 2.0, -markerSize / 2.0, -markerSize / 2.0);
    QPointF best = middle;
    int bestDistance = std::numeric_limits<int>::max();
    double bestFromMiddle = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            if (!inside.contains(centre))
                continue;
            const QPointF offset = centre - middle;
            const double fromMiddle = QPointF::dotProduct(offset, offset);
            const int d = distance(row[x]);
            if (d < bestDistance || (d == bestDistance && fromMiddle < bestFromMiddle)) {
                best = centre;
                bestDistance = d;
                bestFromMiddle = fromMiddle;
            }
        }
    }
    return best;
}

} // namespace

ColorPalette::ColorPalette(QQuickItem* parent) : TextureItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ColorPalette::componentComplete() {
    TextureItem::componentComplete();
    const PublicVarsList& gLength = stageOf(*this).gLength();
    setBitmap(paletteImage({gLength.w(designSize.width()), gLength.w(designSize.height())}));
    setImplicitSize(bitmap().width(), bitmap().height());
    m_markerSize = gLength.w(38);
    m_leftLimit = 2 * gLength.iconWidthFactor;
    m_rightLimit = width() - m_markerSize / 2.0 - m_leftLimit;
    // Before the first pick the marker stands on the colour that `pixelValue` holds and a swatch may show.
    moveMarker(placeOf(bitmap(), m_pixelValue, m_markerSize));
}

void ColorPalette::setPixelValue(const QColor& colour) {
    if (colour == m_pixelValue)
        return;
    m_pixelValue = colour;
    if (!bitmap().isNull())
        moveMarker(placeOf(bitmap(), m_pixelValue, m_markerSize));
    emit pixelValueChanged();
}

void ColorPalette::mousePressEvent(QMouseEvent* event) {
    moveMarker(event->position());
    takeColor(event->position());
}

void ColorPalette::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (!contains(point))
        return;
    moveMarker(point);
    if (point.x() > m_leftLimit && point.x() <= m_rightLimit)
        takeColor(point);
}

void ColorPalette::mouseReleaseEvent(QMouseEvent* event) {
    if (contains(event->position()))
        emit lifted();
}

void ColorPalette::moveMarker(QPointF point) {
    m_marker = point;
    emit markerChanged();
}

void ColorPalette::takeColor(QPointF point) {
    m_pixelValue = bitmap().pixelColor(std::clamp(static_cast<int>(point.x()), 0, bitmap().width() - 1),
                                       std::clamp(static_cast<int>(point.y()), 0, bitmap().height() - 1));
    emit pixelValueChanged();
    if (!m_oncePerFrame)
        emit picked();
    else if (!m_nextFrame.isRunning())
        m_nextFrame.start(frameMs, [this] { emit picked(); });
}
