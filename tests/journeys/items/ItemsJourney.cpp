/*
 * Measures by pixels what the editor shows: where a colour lies, what the palette has under its
 * marker, and how much of an applied step differs from the canvas.
 */
#include "ItemsJourney.h"

void ItemsJourney::openGreyPhoto(const DeviceProfile& device) {
    start(device);
    openPhoto(flat({1600, 1200}, grey));
}

Image ItemsJourney::canvas() const {
    return Image::fromQImage(screenshot().copy(picture().toRect()));
}

// Fractions let a screenshot be compared with a saved photo of another size: matches in columns
// 400 to 799 of 1600 give 0.25 to 0.5. The tolerance of 12 also takes in near shades.
QRectF ItemsJourney::extentOf(const Image& picture, QRgb colour) {
    QRect extent;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (colourDistance(picture.pixel(x, y), colour) <= 12)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return QTransform::fromScale(1.0 / picture.width(), 1.0 / picture.height()).mapRect(QRectF(extent));
}

std::optional<QRgb> ItemsJourney::seenUnderMarker() {
    const QQuickItem& palette = reach("palette");
    const QRectF field = boundsOf(palette);
    const QPointF middle = field.topLeft() + palette.property("marker").toPointF();
    const double radius = palette.property("markerSize").toDouble() / 2;
    if (!field.contains(QRectF(middle - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))))
        return std::nullopt;
    return screenshot().pixel(std::floor(middle.x()), std::floor(middle.y())) & RGB_MASK;
}

double ItemsJourney::shareChangedSince(const Image& shown) {
    const Image& step = history().displayedBitmapData();
    // Pixels of different sizes cannot be paired, so this counts as wholly changed.
    if (step.size() != shown.size())
        return 1;
    int changed = 0;
    for (int y = 0; y < step.height(); ++y) {
        for (int x = 0; x < step.width(); ++x)
            changed += colourDistance(step.pixel(x, y), shown.pixel(x, y)) > 40;
    }
    return 1.0 * changed / (step.width() * step.height());
}
