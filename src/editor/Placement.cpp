/*
 * Computes where a picture lies in its area and how far it may be zoomed. The functions change no
 * state: a gesture chains pinched results, which may leave gaps, and bounded then gives the legal
 * placement to return to.
 */
#include "editor/Placement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double longestShownSide = 3999;

double boundedOffset(double offset, double picture, double area) {
    // A picture of 500 in an area of 300 may lie from -200 to 0; one of 200 is centred at 50. The
    // first branch also keeps the clamp's lower limit from passing its upper one.
    return picture < area ? (area - picture) / 2 : std::clamp(offset, area - picture, 0.0);
}

} // namespace

Placement Placement::centred(QSizeF picture, QSizeF area, double scale) {
    const QSizeF spare = area - picture * scale;
    return {QPointF(spare.width(), spare.height()) / 2, scale};
}

Placement Placement::between(const Placement& from, const Placement& to, double progress) {
    return {from.position * (1 - progress) + to.position * progress, std::lerp(from.scale, to.scale, progress)};
}

double Placement::fillScale(QSizeF picture, QSizeF area) {
    return picture.isEmpty() ? 1 : std::min(area.width() / picture.width(), area.height() / picture.height());
}

double Placement::minScale(QSizeF picture, QSizeF area) {
    return std::min(1.0, fillScale(picture, area));
}

double Placement::maxScale(QSizeF picture) {
    return picture.isEmpty() ? 1 : longestShownSide / std::max(picture.width(), picture.height());
}

Placement Placement::pinched(QPointF offset, double factor, QPointF centre, QSizeF picture) const {
    const QPointF moved = position + offset;
    // Only enlarging is refused, so a picture already above the limit can still be pinched
    // smaller.
    if (factor > 1 && scale * factor > maxScale(picture))
        return {moved, scale};
    // Scaling the distance to the centre keeps the same picture point under the fingers.
    return {centre + (moved - centre) * factor, scale * factor};
}

Placement Placement::bounded(QSizeF picture, QSizeF area) const {
    // The lower limit is applied last and wins if a huge picture's maximum falls below it.
    const double zoom = std::max(minScale(picture, area), std::min(scale, maxScale(picture)));
    const QSizeF shown = picture * zoom;
    return {{boundedOffset(position.x(), shown.width(), area.width()),
             boundedOffset(position.y(), shown.height(), area.height())},
            zoom};
}
