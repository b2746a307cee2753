#include "imaging/frames/FramesAction.h"

#include "imaging/frames/Borders.h"
#include "imaging/frames/Cards.h"
#include "imaging/frames/Postage.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

/// The range of a window that leaves `room` of the photo's longer side free.
WindowRange rangeAlong(double room, double longerSide) {
    return {room / 2 / longerSide, room / longerSide, room / longerSide >= 0.01};
}

WindowRange squareWindowRange(double width, double height) {
    WindowRange range = rangeAlong(std::abs(width - height), std::max(width, height));
    range.isOpen |= width > height;
    return range;
}

WindowRange oblongWindowRange(double width, double height, double ratio) {
    const auto inPixels = [](double start, double end) { return WindowRange{start, end, end > 5}; };
    if (width < height)
        return width * ratio > height ? WindowRange() : rangeAlong(height - width * ratio, height);
    if (width == height)
        return inPixels(0, std::ceil(height - height / ratio));
    if (width / ratio <= height)
        return inPixels(0, height - width / ratio);
    const double room = std::ceil(width - height * ratio);
    return inPixels(room / 2, room);
}

/// The row drawn on the photo, whose display copy has `shown` pixels; on a display copy, `whole` is the working photo's
/// size in the copy's pixels (none: the photo's own). A card shows the photo's window `area`, `shift` of the photo's
/// pixels from the preview's.
Image drawn(const Image& photo, const FrameEntry& row, const QRect& area, QSize shown, double scale, QSizeF whole = {},
            QPointF shift = {}) {
    const double amount = row.amount.value_or(row.startAmount());
    switch (row.method) {
    case FrameMethod::Frames:
    case FrameMethod::Mask: return loadFrames(photo, row, amount / 100);
    case FrameMethod::Polaroid: return polaroid(photo, area, row, scale);
    case FrameMethod::PolaroidNew:
    case FrameMethod::Vintage: return polaroidNew(photo, area, row, scale, shift);
    case FrameMethod::PolaroidAcpect: return polaroidAspect(photo, area, row, scale, shift);
    case FrameMethod::Postage: return postage(photo, shown, scale);
    case FrameMethod::Rounded: return roundedCorner(photo, amount * scale, shown, scale);
    case FrameMethod::BasicBorder: return basicBorder(photo, amount * scale, row.borderColor, shown, scale);
    case FrameMethod::DropShadow: return zvDropShadow(photo, amount * scale, shown, scale);
    case FrameMethod::SquareFit: return squareFit(photo, row.isColorValue, whole);
    }
    return {};
}

/// The photo's pixels nearest to an area of its display copy, which `scale` of them make one of, inside the photo.
QRect onPhoto(const QRect& area, double scale, QSize photo) {
    const auto along = [scale](int length) { return roundHalfUp(length * scale); };
    const QSize size = QSize(along(area.width()), along(area.height())).boundedTo(photo);
    return {std::clamp(along(area.x()), 0, photo.width() - size.width()),
            std::clamp(along(area.y()), 0, photo.height() - size.height()), size.width(), size.height()};
}

} // namespace

Image FramesAction::doCall(const Image& photo, const FrameEntry& row, std::optional<double> position, double scale) {
    const QSize shown(roundHalfUp(photo.width() / scale), roundHalfUp(photo.height() / scale));
    return drawn(photo, row, cardWindow(photo.size(), row, position), shown, scale);
}

double FramesAction::photoScale(QSize photo, const FrameEntry& row, double scale) {
    switch (row.method) {
    case FrameMethod::Polaroid: return polaroidScale(photo, row, scale);
    case FrameMethod::Postage: return 1 / postageReduction;
    case FrameMethod::Rounded: return roundedScale;
    case FrameMethod::BasicBorder: return basicBorderScale(photo, row.amount.value_or(row.startAmount()) * scale);
    case FrameMethod::DropShadow: return dropShadowScale;
    case FrameMethod::SquareFit: return squareFitScale(photo);
    case FrameMethod::Frames:
    case FrameMethod::Mask:
    case FrameMethod::PolaroidNew:
    case FrameMethod::PolaroidAcpect:
    case FrameMethod::Vintage: return 1;
    }
    return 1;
}

Image FramesAction::drawnFor(const Image& source, const FrameEntry& row, const DisplayFit& display,
                             std::optional<double> share) {
    const double scale = display.scaleOf(source.size());
    std::optional<double> position;
    if (share)
        position = *share * windowRange(display.size, row).positionMax;
    // A card's window is found on the display copy, and the saved card shows the photo's pixels nearest to the
    // preview's. Found on the photo by the same rules it would lie up to a pixel of the display copy elsewhere, and be
    // of another size, where the fit cut the display copy's sides to whole pixels.
    const QRect shown = cardWindow(display.size, row, position);
    const QRect area = onPhoto(shown, scale, source.size());
    return drawn(source, row, area, display.size, scale, display.photoOn(source.size()),
                 QPointF(area.topLeft()) - QPointF(shown.topLeft()) * scale);
}

std::optional<double> FramesAction::startShare(QSize display, const FrameEntry& row) {
    const WindowRange range = windowRange(display, row);
    return range.isOpen ? std::optional(range.positionDef / range.positionMax) : std::nullopt;
}

WindowRange FramesAction::windowRange(QSize photo, const FrameEntry& row) {
    switch (row.method) {
    case FrameMethod::Polaroid:
    case FrameMethod::PolaroidNew:
    case FrameMethod::Vintage: return squareWindowRange(photo.width(), photo.height());
    case FrameMethod::PolaroidAcpect: return oblongWindowRange(photo.width(), photo.height(), row.aspRatio);
    default: return {};
    }
}
