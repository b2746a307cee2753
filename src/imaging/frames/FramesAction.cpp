#include "imaging/frames/FramesAction.h"

#include "imaging/frames/Borders.h"
#include "imaging/frames/Cards.h"
#include "imaging/frames/Postage.h"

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

} // namespace

Image FramesAction::doCall(const Image& photo, const FrameEntry& row, std::optional<double> position, double scale) {
    const double amount = row.amount.value_or(row.startAmount());
    switch (row.method) {
    case FrameMethod::Frames:
    case FrameMethod::Mask: return loadFrames(photo, row, amount / 100);
    case FrameMethod::Polaroid: return polaroid(photo, row, position, scale);
    case FrameMethod::PolaroidNew:
    case FrameMethod::Vintage: return polaroidNew(photo, row, position, scale);
    case FrameMethod::PolaroidAcpect: return polaroidAspect(photo, row, position, scale);
    case FrameMethod::Postage: return postage(photo, scale);
    case FrameMethod::Rounded: return roundedCorner(photo, amount * scale, scale);
    case FrameMethod::BasicBorder: return basicBorder(photo, amount * scale, row.borderColor, scale);
    case FrameMethod::DropShadow: return zvDropShadow(photo, amount * scale, scale);
    case FrameMethod::SquareFit: return squareFit(photo, row.isColorValue);
    }
    return {};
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

Image FramesAction::drawnFor(const Image& source, const FrameEntry& row, QSize display, std::optional<double> share) {
    const double scale = static_cast<double>(source.width()) / display.width();
    std::optional<double> position;
    if (share) {
        // The preview's window starts on a whole pixel of the display copy, and the saved one at the same place.
        const double shown = *share * windowRange(display, row).positionMax;
        if (row.method == FrameMethod::PolaroidAcpect && display.width() >= display.height()) {
            position = std::floor(shown) * scale;
        } else {
            const int along = row.method == FrameMethod::PolaroidAcpect ? display.height()
                                                                        : std::max(display.width(), display.height());
            position = std::ceil(shown * along) / along;
        }
    }
    return doCall(source, row, position, scale);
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
